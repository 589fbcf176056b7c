/*
 * Runs the three animated parts of a dash through being shown, fading and hidden. init() loads one
 * animation and makes the other two parts from it. show() starts all three, windDown() or cutOff()
 * ends them, and cycle() passes each frame on to them. animationDidFinish() links the bow wave's
 * lead-in to its main animation and hides it after its end.
 */
#include "battle/entities/player/DashEffect.h"

#include "anim/AnimationElement.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"

using namespace engine;

namespace {

enum Animation {
    kAnimationBowWave = 0,
    kAnimationBowWaveEnd = 1,
    kAnimationWake = 2,
    kAnimationSpeedLines = 3,
    kAnimationBowWaveLeadIn = 5,
};

constexpr float kRushSeconds = 0.6f;
constexpr int kRushViewHeights = 3;
constexpr float kFadeSeconds = 0.4f;

void showAfresh(AnimationElement* part, std::uint8_t opacity)
{
    // A fade from the last dash may still be running, and its closing hide would blank the part
    // again.
    part->stopAllActions();
    part->setOpacity(opacity);
    part->setVisible(true);
}

void fadeAway(AnimationElement* part)
{
    part->stopAllActions();
    // The fade starts from full opacity, even if a fade in was still under way.
    part->setOpacity(kOpaque);
    part->runAction(act::sequence({act::fadeOut(kFadeSeconds), act::hide()}));
}

} // namespace

bool DashEffect::init()
{
    m_bowWave = AnimationElement::create("gameUI/effect/sprint.am",
                                         {"gameUI/effect/sprint.png", "gameUI/effect/shield_player.png"});
    if (!m_bowWave)
        return false;
    m_bowWave->setDelegate(this);
    m_wake = AnimationElement::create(m_bowWave);
    m_speedLines = AnimationElement::create(m_bowWave);
    for (AnimationElement* part : {m_speedLines, m_wake, m_bowWave}) {
        part->setVisible(false);
        addChild(part);
    }
    return true;
}

void DashEffect::cycle()
{
    for (AnimationElement* part : {m_speedLines, m_wake, m_bowWave})
        part->cycle();
}

void DashEffect::show(bool withLeadIn)
{
    showAfresh(m_bowWave, kOpaque);
    m_bowWave->startAnimation(withLeadIn ? kAnimationBowWaveLeadIn : kAnimationBowWave, !withLeadIn);
    showAfresh(m_wake, kOpaque);
    m_wake->startAnimation(kAnimationWake);

    const Point top(0, Common::viewHeight());
    showAfresh(m_speedLines, 0);
    m_speedLines->startAnimation(kAnimationSpeedLines);
    m_speedLines->setPosition(top);
    m_speedLines->runAction(act::fadeIn(kRushSeconds));
    // Runs beside the fade in. With a view 800 high, each rush takes the lines from 800 down to
    // -1600, then puts them back at 800.
    m_speedLines->runAction(
        act::forever(act::sequence({act::moveBy(kRushSeconds, -top * kRushViewHeights), act::place(top)})));
}

void DashEffect::windDown()
{
    // The bow wave is not faded: it plays its end, and animationDidFinish() then hides it.
    m_bowWave->startAnimation(kAnimationBowWaveEnd, false);
    fadeAway(m_wake);
    fadeAway(m_speedLines);
}

void DashEffect::cutOff()
{
    m_bowWave->setVisible(false);
    m_wake->setVisible(false);
    fadeAway(m_speedLines);
}

void DashEffect::animationDidFinish(AnimationElement* element)
{
    if (element->getAnimationId() == kAnimationBowWaveLeadIn)
        element->startAnimation(kAnimationBowWave);
    else
        element->setVisible(false);
}
