/*
 * Plays one animation file either as a single flash or as a chain of beats 1 to 4.
 * animationDidFinish() links the beats, while cycle() steps the animation, hides the node once
 * nothing plays any more and reports the end of a count.
 */
#include "battle/scene/panels/ResumeCountdown.h"

#include "ui/Layout.h"

namespace {

enum Animation { kFlash = 0, kFirstBeat = 1, kLastBeat = 4 };

} // namespace

bool ResumeCountdown::init(std::function<void()> onOver)
{
    m_onOver = std::move(onOver);
    m_animation = layout::animation("gameUI/gameUI/pause000.am", {"gameUI/gameUI/pause000.png"});
    m_animation->setDelegate(this);
    addChild(m_animation);
    setVisible(false);
    return true;
}

void ResumeCountdown::flash()
{
    m_counting = false;
    play(kFlash);
}

void ResumeCountdown::start()
{
    m_counting = true;
    play(kFirstBeat);
}

void ResumeCountdown::play(int animationId)
{
    setVisible(true);
    m_animation->startAnimation(animationId, false);
}

void ResumeCountdown::cycle()
{
    m_animation->cycle();
    // Asked rather than told, so that a file without these animations cannot hold the fight for ever.
    if (m_animation->isPlaying())
        return;
    setVisible(false);
    // The flag is cleared before the call, so m_onOver may start a new count. A flash leaves it
    // false and ends without a call.
    if (std::exchange(m_counting, false))
        m_onOver();
}

void ResumeCountdown::animationDidFinish(AnimationElement*)
{
    if (m_counting && m_animation->getAnimationId() < kLastBeat)
        play(m_animation->getAnimationId() + 1);
}
