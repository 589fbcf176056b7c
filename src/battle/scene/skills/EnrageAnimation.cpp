/*
 * Plays four layers cut from one animation file at the same time, then hides them. The owner
 * starts them with playAnimation() and steps them through cycle(); the end of the lettering stops
 * all four.
 */
#include "battle/scene/skills/EnrageAnimation.h"

#include "ui/Layout.h"

using namespace engine;

namespace {

// A value here is at once the place in m_elements, the depth and the id of the animation played,
// so the order cannot be changed freely.
enum { kBase, kBackGlow, kFrontGlow, kLettering };

} // namespace

bool EnrageAnimation::init()
{
    if (!XSprite::init())
        return false;
    for (int i = 0; i < std::ssize(m_elements); ++i) {
        m_elements[i] = layout::animation("gameUI/effect/baozou.am", {"gameUI/effect/baozou.png"});
        m_elements[i]->setDelegate(this);
        addChild(m_elements[i], i);
    }
    m_elements[kBackGlow]->setBlendFuncTest();
    m_elements[kFrontGlow]->setBlendFuncTest();
    setVisible(false);
    return true;
}

void EnrageAnimation::playAnimation()
{
    setVisible(true);
    for (int i = 0; i < std::ssize(m_elements); ++i)
        m_elements[i]->startAnimation(i, false);
}

void EnrageAnimation::stopAnimation()
{
    for (AnimationElement* element : m_elements)
        element->stopAnimation();
    setVisible(false);
}

void EnrageAnimation::cycle(float)
{
    for (AnimationElement* element : m_elements)
        element->cycle();
}

void EnrageAnimation::animationDidFinish(AnimationElement* element)
{
    // The other layers may end earlier without effect; the overlay stays until the lettering is
    // done.
    if (element == m_elements[kLettering])
        stopAnimation();
}
