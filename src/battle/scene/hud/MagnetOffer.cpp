/*
 * Runs the life of the magnet offer: hidden after init(), faded in by showMagnetBtn(), and closed
 * either by accept() or directly by closeMagnetBtn(). The node's own visibility covers the whole
 * picture, while the button's visibility tells whether a press counts. The button therefore
 * appears later than the picture and goes before it. step() has to run for the rings to animate.
 */
#include "battle/scene/hud/MagnetOffer.h"

#include "battle/scene/GS_Game.h"
#include "battle/scene/Stock.h"
#include "engine/actions/Actions.h"
#include "ui/Layout.h"
#include "ui/text/XLabelNumber.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

enum { kMagnetAnimation = 0, kFirstCountdownAnimation = 1 };

constexpr Point kCountdownPlace{0, 150};
constexpr Point kCountPlace{60, -55};
constexpr float kCountScale = 0.75f;
constexpr float kButtonSide = 80;
constexpr float kOpeningSeconds = 0.5f;
constexpr float kClosingSeconds = 0.3f;
constexpr float kRingClosedScale = 2.5f;
constexpr float kCountClosedScale = 1.25f;

AnimationElement* ring()
{
    return layout::animation("gameUI/gameUI/citie.am", {"gameUI/gameUI/citie.png"});
}

void fadeIn(Node* part)
{
    part->setOpacity(0);
    part->runAction(act::fadeIn(kOpeningSeconds));
}

void burst(Node* part, float scale)
{
    part->runAction(act::parallel({act::fadeTo(kClosingSeconds, 0), act::scaleTo(kClosingSeconds, scale)}));
}

} // namespace

bool MagnetOffer::init(GS_Game* game)
{
    m_game = game;
    m_magnetRing = layout::add(this, ring(), {});
    m_magnetRing->startAnimation(kMagnetAnimation);
    m_countdownRing = layout::add(this, ring(), kCountdownPlace);
    m_countLabel =
        layout::add(this, XLabelNumber::create(0, "gameUI/baseUI/stage_num_guanka.png"), kCountPlace);
    m_countLabel->setScale(kCountScale);
    refreshCount();
    // The rectangle runs from -40 to 40 on both axes, which puts its middle on this node's origin.
    m_button = XButton::create(-kButtonSide / 2, -kButtonSide / 2, kButtonSide, kButtonSide);
    m_button->setVisible(false);
    addChild(m_button);
    setVisible(false);
    return true;
}

void MagnetOffer::step()
{
    m_magnetRing->cycle();
    m_countdownRing->cycle();
}

void MagnetOffer::refreshCount()
{
    m_countLabel->setNum(stock::count(kItemMagnet));
}

void MagnetOffer::showMagnetBtn()
{
    if (stock::count(kItemMagnet) == 0)
        return;
    refreshCount();
    setVisible(true);
    playCountdown(kFirstCountdownAnimation);
    fadeIn(m_magnetRing);
    fadeIn(m_countdownRing);
    fadeIn(m_countLabel);
    // Presses count only once the half-second fade-in is over.
    m_button->runAction(act::sequence({act::delay(kOpeningSeconds), act::show()}));
}

void MagnetOffer::playCountdown(int animationId)
{
    m_countdownRing->startAnimation(animationId, false);
}

void MagnetOffer::accept()
{
    // The order matters: a hidden button ends the test before spend() can take a magnet. If
    // spend() fails, the offer stays open and the magnet is not switched on.
    if (!m_button->isVisible() || !stock::spend(kItemMagnet))
        return;
    m_game->switchMagnetOn();
    closeMagnetBtn();
    refreshCount();
}

void MagnetOffer::closeMagnetBtn()
{
    // Has to come before the closing actions. It ends the opening ones, whose delayed show() could
    // otherwise bring the button back during the close.
    cleanup();
    m_button->setVisible(false);
    burst(m_magnetRing, kRingClosedScale);
    burst(m_countdownRing, kRingClosedScale);
    burst(m_countLabel, kCountClosedScale);
    // The node hides only when the bursts, which take the same 0.3 seconds, have played out.
    runAction(act::sequence({act::delay(kClosingSeconds), act::hide()}));
}
