/*
 * Shades the view around one button, or all of it for steering, and plays a hand animation on top.
 * show() starts the entrance, step() has to be called each frame to move the hand on to its
 * repeating part, and leave() fades both pictures before the node hides itself.
 */
#include "battle/scene/dialogue/Guide.h"

#include "app/Utilities.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

enum { kHandEnters = 0, kHandRepeats = 1 };

constexpr Color kShadeColor{0, 0, 0, 100};
constexpr std::uint8_t kShadeOpacity = 180;
constexpr float kFadeSeconds = 0.2f;
constexpr float kWatchingSeconds = 1;

} // namespace

bool Guide::init(XButton* button)
{
    m_button = button;
    // The touch area is relative to the button, so it is moved to the button's place to leave the
    // hole in the shade. Without a button the hole is empty.
    const Rect clear = button ? button->getTouchRect().movedBy(button->getPosition()) : Rect();
    m_shade = layout::add(this, Utilities::getInstance()->createHighlightArea(kShadeColor, clear), {});
    if (button) {
        m_hand = layout::animation("gameUI/gameUI/yindao.am", {"gameUI/gameUI/yindao-001.png"});
        layout::add(this, m_hand, button->getPosition());
        // The hand comes from the right, where the view may end.
        m_hand->setFlipX(button->getPositionX() > Common::viewCenter().x);
    } else {
        m_hand = layout::animation("gameUI/gameUI/tutorials100.am", {"gameUI/gameUI/tutorials100.png"});
        layout::add(this, m_hand, {Common::viewWidth() / 2, Common::viewHeight() / 3});
    }
    setVisible(false);
    return true;
}

void Guide::show()
{
    // Drops the delayed hide of an earlier leave(), which would otherwise make a guide vanish that
    // is shown again within 0.2 seconds.
    cleanup();
    setVisible(true);
    m_takesTouches = m_button != nullptr;
    m_shade->setOpacity(0);
    m_shade->runAction(act::fadeTo(kFadeSeconds, kShadeOpacity));
    m_hand->setOpacity(kOpaque);
    m_hand->startAnimation(kHandEnters, false);
}

void Guide::step()
{
    m_hand->cycle();
    // Goes on only when the entrance has just ended. The repeating animation has another id, so
    // the timer below is started once per show().
    if (m_hand->isPlaying() || m_hand->getAnimationId() != kHandEnters)
        return;
    m_hand->startAnimation(kHandRepeats);
    scheduleOnce(&Guide::openGuideBtn, kWatchingSeconds);
}

void Guide::leave()
{
    // Also cancels a pending openGuideBtn(), which would let a guide that has left take touches
    // again.
    cleanup();
    m_takesTouches = false;
    m_shade->runAction(act::fadeTo(kFadeSeconds, 0));
    m_hand->runAction(act::fadeTo(kFadeSeconds, 0));
    runAction(act::sequence({act::delay(kFadeSeconds), act::hide()}));
}
