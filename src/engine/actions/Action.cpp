/*
 * Keeps an action's clock: begin() zeroes it, step() turns it into a fraction, end() detaches the
 * node.
 */
#include "engine/actions/Action.h"

#include "engine/core/Scheduler.h"

namespace engine {

void Action::begin(Node* target)
{
    m_target = target;
    m_elapsed = 0;
    start();
}

bool Action::step(float dt)
{
    m_elapsed += dt;
    // No duration means complete at once, so the division below never meets zero.
    const bool complete = m_elapsed + kTimeTolerance >= m_duration;
    update(complete ? 1 : static_cast<float>(m_elapsed / m_duration));
    return complete;
}

void Action::end()
{
    if (!m_target)
        return;
    // stop() still needs the target, so it is cleared afterwards.
    stop();
    m_target = nullptr;
}

} // namespace engine
