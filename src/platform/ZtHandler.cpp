/*
 * Queues messages from any thread under a lock and hands the oldest to the receiver from a
 * scheduled callback. The message is taken first and the receiver runs after the lock is released,
 * so the receiver may post again. A message taken while no receiver is set is dropped.
 */
#include "platform/ZtHandler.h"

#include "engine/core/Scheduler.h"

using namespace engine;

ZtHandler::ZtHandler()
{
    Scheduler::instance().schedule(this, &ZtHandler::onDispachMessage, 0);
}

void ZtHandler::postMessage(_message message)
{
    const std::lock_guard guard(m_lock);
    m_queue.push_back(message);
    m_pending = true;
}

void ZtHandler::clear()
{
    const std::lock_guard guard(m_lock);
    m_queue.clear();
    m_pending = false;
}

void ZtHandler::onDispachMessage(float)
{
    const std::optional<_message> message = takeMessage();
    if (!message || !m_receiver)
        return;
    // The receiver may clean this handler up and let go of it.
    holdForFrame();
    // Called through a copy, as a cleanUp() from inside the receiver empties m_receiver while it
    // is still running.
    const Receiver receiver = m_receiver;
    receiver(*message);
}

std::optional<_message> ZtHandler::takeMessage()
{
    // Spares idle frames the lock; a message posted just after this check waits for the next
    // frame.
    if (!m_pending)
        return std::nullopt;
    const std::lock_guard guard(m_lock);
    if (m_queue.empty())
        return std::nullopt;
    const _message oldest = m_queue.front();
    m_queue.pop_front();
    m_pending = !m_queue.empty();
    return oldest;
}

void ZtHandler::cleanUp()
{
    m_receiver = nullptr;
    Scheduler::instance().unscheduleAll(this);
}
