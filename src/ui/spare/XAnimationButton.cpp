/*
 * Turns changes of a button's status into animations of one element. setStatus keeps the old
 * status, updateDisplay compares it with the new one and picks an animation, and
 * animationDidFinish leads from a transition into the loop that follows. The element is not added
 * as a child, so cycle, draw and setOpacity pass their calls on to it.
 */
#include "ui/spare/XAnimationButton.h"

#include "anim/AnimationElement.h"

using namespace engine;

bool XAnimationButton::init(AnimationElement* element, const AnimationIds& ids)
{
    if (!XButton::init())
        return false;
    setAnchorPoint(kAnchorBottomLeft);
    m_element = element;
    m_ids = ids;
    if (element)
        element->setDelegate(this);
    play(kButtonAnimNormal);
    return true;
}

XAnimationButton::~XAnimationButton()
{
    // The element is reference-counted and may outlive the button, so it must not keep pointing
    // here.
    if (m_element)
        m_element->setDelegate(nullptr);
}

bool XAnimationButton::play(kButtonAnimIndex index)
{
    const auto found = m_ids.find(index);
    // A negative id counts as a missing animation, just as an absent entry does.
    if (!m_element || found == m_ids.end() || found->second < 0)
        return false;
    m_playing = index;
    m_element->startAnimation(found->second, index != kButtonAnimPress && index != kButtonAnimRelease);
    return true;
}

void XAnimationButton::setStatus(kButtonStatus status)
{
    // Has to be read before the base class replaces it.
    m_previousStatus = getStatus();
    XButton::setStatus(status);
}

void XAnimationButton::updateDisplay()
{
    XButton::updateDisplay();
    const kButtonStatus status = getStatus();
    // Storing the current status makes a repeated call return below, so a running animation is not
    // restarted.
    const kButtonStatus previous = std::exchange(m_previousStatus, status);
    if (status == previous)
        return;
    if (previous == kButtonPressed && status != kButtonDisabled) {
        if (!play(kButtonAnimRelease))
            play(kButtonAnimNormal);
    } else if (previous == kButtonNormal && status == kButtonPressed) {
        if (!play(kButtonAnimPress))
            play(kButtonAnimPressed);
    } else if (status != kButtonActivated) {
        // The three loops are numbered as their statuses.
        play(static_cast<kButtonAnimIndex>(status));
    }
}

void XAnimationButton::animationDidFinish(AnimationElement* element)
{
    if (element != m_element)
        return;
    // Cleared before play, which sets it again.
    const kButtonAnimIndex finished = std::exchange(m_playing, kButtonAnimNone);
    if (finished == kButtonAnimPress)
        play(kButtonAnimPressed);
    else if (finished == kButtonAnimRelease)
        play(kButtonAnimNormal);
}

void XAnimationButton::cycle(float dt)
{
    XButton::cycle(dt);
    if (m_element)
        m_element->cycle();
}

void XAnimationButton::draw(const Transform& toWorld)
{
    XButton::draw(toWorld);
    if (m_element)
        m_element->visit(toWorld);
}

void XAnimationButton::setOpacity(std::uint8_t opacity)
{
    XButton::setOpacity(opacity);
    if (m_element)
        m_element->setOpacity(opacity);
}
