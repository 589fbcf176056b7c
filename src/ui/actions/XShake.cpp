/*
 * Offsets the node from the position saved at the start, not from its last jump, so the jumps do
 * not add up to a drift.
 */
#include "ui/actions/XShake.h"

#include "engine/scene/Node.h"
#include "services/util/XTool.h"

namespace {

// The random bounds are whole numbers, so an amplitude of 4 is drawn from 0 to 4000 and divided
// back.
constexpr float kStepsPerPoint = 1000;

float randomUpTo(float amplitude)
{
    return XTool::getNextRnd(0, static_cast<int>(amplitude * kStepsPerPoint)) / kStepsPerPoint;
}

} // namespace

void XShake::start()
{
    m_lastPeriod = 0;
    m_home = target()->getPosition();
}

void XShake::update(float fraction)
{
    // Over 2 seconds with a period of 0.5, a fraction of 0.6 gives period 2. Without a period the
    // number changes at each call, so the check below lets it through.
    const int period = m_period > 0 ? static_cast<int>(fraction * duration() / m_period) : m_lastPeriod + 1;
    if (period == m_lastPeriod)
        return;
    m_lastPeriod = period;
    // One draw to a statement: their order is part of what makes a run repeat.
    float dx = randomUpTo(m_amplitude.x);
    float dy = randomUpTo(m_amplitude.y);
    if (!XTool::getRndBool())
        dx = -dx;
    if (!XTool::getRndBool())
        dy = -dy;
    target()->setPosition(m_home + engine::Point(dx, dy));
}

void XShake::stop()
{
    target()->setPosition(m_home);
}
