/*
 * Plays the hand's arrival once and, when the animation reports its end to this node as its
 * delegate, goes over to the tapping.
 */
#include "ui/overlays/PointingHand.h"

#include "ui/Layout.h"

namespace {

enum HandAnimation { kHandArrives = 2, kHandTaps = 3 };

} // namespace

bool PointingHand::init()
{
    m_animation = layout::animation("gameUI/gameUI/yindao.am", {"gameUI/gameUI/yindao-001.png"});
    m_animation->setDelegate(this);
    addChild(m_animation);
    // Stays hidden until point() is called.
    setVisible(false);
    return true;
}

void PointingHand::point()
{
    setVisible(true);
    m_animation->startAnimation(kHandArrives, false);
}

void PointingHand::cycle()
{
    m_animation->cycle();
}

void PointingHand::animationDidFinish(AnimationElement*)
{
    m_animation->startAnimation(kHandTaps);
}
