/*
 * Holds the button's optional extras: repeated reports while held, activation from code, image
 * remapping, mirroring and a mask. repeatWhileHeld() needs a listener from setupHoldListening(),
 * since it calls it unchecked.
 */
#include "ui/widgets/XButton.h"

#include "engine/nodes/ColorLayer.h"
#include "services/Common.h"
#include "ui/input/XActionEvent.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kMaskColor{110, 110, 120};
constexpr int kMaskZ = 100;

} // namespace

void XButton::setupHoldListening(float minimumInterval, float startInterval, int steps,
                                 XActionListener* listener)
{
    // At least one step, because the step count is a divisor later.
    m_hold = {listener, minimumInterval, startInterval, std::max(steps, 1), startInterval};
}

void XButton::repeatWhileHeld()
{
    m_hold.timer += Common::getAnimationInterval();
    if (m_hold.timer < m_hold.interval)
        return;
    m_hold.timer = 0;
    m_hold.listener->actionPerformed(XActionEvent::create(this));
    // From 0.5 down to 0.1 in 4 steps, each report takes off 0.1, so the waits are 0.5, 0.4, 0.3,
    // 0.2 and then 0.1.
    if (m_hold.interval > m_hold.minimumInterval)
        m_hold.interval -= (m_hold.startInterval - m_hold.minimumInterval) / m_hold.steps;
    else
        m_hold.interval = m_hold.minimumInterval;
}

bool XButton::activate()
{
    setStatus(kButtonNormal);
    if (!m_hold.listener || !m_enabled)
        return false;
    m_hold.listener->actionPerformed(XActionEvent::create(this));
    return true;
}

void XButton::setImageIndex(kButtonStatus status, int index)
{
    // The cast makes a negative status huge, so it is refused too.
    if (static_cast<size_t>(status) < m_imageIndexByStatus.size())
        m_imageIndexByStatus[status] = index;
}

void XButton::setBgFlipX(bool flip)
{
    for (XSprite* image : m_backImages)
        image->setFlipX(flip);
}

void XButton::setFrontFlipX(bool flip)
{
    for (XSprite* image : m_frontImages)
        image->setFlipX(flip);
}

void XButton::addMaskLayer()
{
    addChild(ColorLayer::create(kMaskColor, m_touchRect.width, m_touchRect.height), kMaskZ);
}
