/*
 * Runs the actions of nodes and ties their scheduled calls to the stage. Nodes with actions stand
 * in a shared list, which stepAllActions() prunes and then walks once a frame; a finished action
 * leaves through stopAction(). Scheduler calls pass this node as their target, and syncScheduler()
 * pauses them whenever the node is not running.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

namespace {

// The nodes that run actions, in the order in which they began. One that dies leaves a null.
std::vector<Node*>& actingNodes()
{
    static auto* nodes = new std::vector<Node*>;
    return *nodes;
}

} // namespace

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    // The flag keeps a node from being listed twice, however many actions it runs.
    if (!std::exchange(m_inActionList, true))
        actingNodes().push_back(this);
    m_actions.emplace_back(action);
    action->begin(this);
    return action;
}

void Node::stopAction(Action* action)
{
    const auto found = std::ranges::find(m_actions, action, &Ref<Action>::get);
    if (found == m_actions.end())
        return;
    // Holds the action until end() has returned, as the list may have had the last reference.
    const Ref<Action> stopped = std::move(*found);
    m_actions.erase(found);
    stopped->end();
}

void Node::stopAllActions()
{
    // The list is emptied before any end() runs, so an action started from there is kept and does
    // not disturb the loop.
    for (Action* action : std::exchange(m_actions, {}))
        action->end();
}

Action* Node::getActionByTag(int tag) const
{
    const auto found = std::ranges::find(m_actions, tag, [](Action* action) { return action->getTag(); });
    return found == m_actions.end() ? nullptr : found->get();
}

void Node::stepAllActions(float dt)
{
    // Listed beforehand: an action that a call-back starts waits for the next frame, whichever node runs it.
    std::vector<std::pair<Ref<Node>, Ref<Action>>> due;
    // A node whose actions have run out stays listed until this sweep. Clearing its flag lets
    // runAction() list it again.
    std::erase_if(actingNodes(), [](Node* node) {
        if (node && node->m_actions.empty())
            node->m_inActionList = false;
        return !node || !node->m_inActionList;
    });
    for (Node* node : actingNodes()) {
        for (Action* action : node->m_actions)
            due.emplace_back(node, action);
    }

    for (const auto& [node, action] : due) {
        // Actions of a node that is off the stage stay in its list and wait. One whose target has
        // changed since the listing is skipped; the references in due keep both node and action
        // alive until the loop is over.
        if (!node->m_running || action->target() != node)
            continue;
        if (action->step(dt))
            node->stopAction(action);
    }
}

void Node::leaveActionList()
{
    // The null keeps the others in order and is swept out by the next stepAllActions().
    if (m_inActionList)
        std::ranges::replace(actingNodes(), this, nullptr);
}

void Node::syncScheduler()
{
    if (m_usesScheduler)
        Scheduler::instance().setPaused(this, !m_running);
}

void Node::scheduleUpdate(int priority)
{
    m_usesScheduler = true;
    Scheduler::instance().scheduleUpdate(this, priority);
    // A call scheduled before the node enters the stage starts out paused.
    syncScheduler();
}

void Node::unscheduleUpdate()
{
    Scheduler::instance().unscheduleUpdate(this);
}

void Node::schedule(TimedCall call, float interval, int repeats, float delay)
{
    m_usesScheduler = true;
    Scheduler::instance().schedule(this, std::move(call), interval, repeats, delay);
    syncScheduler();
}

void Node::unschedule(const TimedCall& call)
{
    Scheduler::instance().unschedule(this, call);
}

bool Node::isScheduled(const TimedCall& call) const
{
    return Scheduler::instance().isScheduled(this, call);
}

void Node::unscheduleAll()
{
    // Nodes that have scheduled nothing since the last clearing are spared the call to the
    // scheduler.
    if (std::exchange(m_usesScheduler, false))
        Scheduler::instance().unscheduleAll(this);
}

} // namespace engine
