/*
 * Keeps the tree of nodes, their cached transforms and their passage on and off the stage. Setters
 * mark the transform stale, and toParent() rebuilds it on demand. Changes to the children leave
 * gaps and unsorted newcomers in m_children, which getChildren() tidies before anyone walks them.
 * Entering, exiting and cleaning up walk copies of that list, because the hooks they call may
 * alter it; visit() hands each node's transform down the tree as it draws.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

Node::Node() = default;

Node::~Node()
{
    leaveActionList();
    // Children held elsewhere may outlive this node and must not point back to it.
    for (Node* child : m_children) {
        if (child)
            child->m_parent = nullptr;
    }
}

void Node::setPosition(Point position)
{
    m_position = position;
    m_transformStale = true;
}

void Node::setAnchorPoint(Point anchor)
{
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setPlacedByCorner(bool placedByCorner)
{
    m_placedByCorner = placedByCorner;
    m_transformStale = true;
}

void Node::setContentSize(Size size)
{
    m_size = size;
    m_transformStale = true;
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setScaleX(float scale)
{
    m_scaleX = scale;
    m_transformStale = true;
}

void Node::setScaleY(float scale)
{
    m_scaleY = scale;
    m_transformStale = true;
}

void Node::setScale(float scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

const Transform& Node::toParent() const
{
    if (std::exchange(m_transformStale, false)) {
        const Point pivot = getAnchorInPoints();
        // With size 100 by 50, anchor (0.5, 0.5) and position (10, 20), the pivot is (50, 25) and
        // a node placed by its corner has its pivot at (60, 45).
        const Point place = m_placedByCorner ? m_position + pivot : m_position;
        m_toParent = Transform::placement(place, m_rotation, m_scaleX, m_scaleY, pivot);
    }
    return m_toParent;
}

Transform Node::toWorld() const
{
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

void Node::setZOrder(int z)
{
    m_z = z;
    if (!m_parent)
        return;
    std::vector<Ref<Node>>& siblings = m_parent->m_children;
    // Moving the reference out leaves a null in the old slot, so the siblings' indices stay valid.
    // At the end of the list the node counts as a newcomer, which tidyChildren() sorts behind its
    // equals.
    Ref<Node> self = std::move(siblings[m_indexInParent]);
    m_indexInParent = siblings.size();
    siblings.push_back(std::move(self));
    m_parent->m_childrenUntidy = true;
}

void Node::addChild(Node* child, int z, int tag)
{
    if (!child)
        return;
    // Without clean-up the child keeps its actions and scheduled calls when it changes parents.
    child->removeFromParent(false);
    child->m_parent = this;
    child->m_z = z;
    child->m_tag = tag;
    child->m_indexInParent = m_children.size();
    m_children.emplace_back(child);
    m_childrenUntidy = true;
    ++m_childCount;
    if (m_running)
        child->onEnter();
}

void Node::addChild(Node* child, int z)
{
    if (child)
        addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->m_z, child->m_tag);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this || !m_children[child->m_indexInParent])
        return;
    child->holdForFrame();
    // Erasing the slot would shift the later siblings and falsify their m_indexInParent.
    m_children[child->m_indexInParent] = nullptr;
    m_childrenUntidy = true;
    --m_childCount;
    // Detached first, so that an exit or a clean-up that removes the child again finds nothing to do.
    child->m_parent = nullptr;
    if (child->m_running)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // A node that is never drawn would otherwise collect the gaps for ever.
    constexpr std::size_t kToleratedGaps = 64;
    // With 10 children left, the list is tidied once it holds more than 84 slots.
    if (m_children.size() > 2 * static_cast<std::size_t>(m_childCount) + kToleratedGaps)
        tidyChildren();
}

void Node::removeAllChildren(bool cleanup)
{
    for (Node* child : std::vector(getChildren()))
        removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    // Tidied, so that among equal tags the answer does not depend on whether a frame was drawn.
    for (Node* child : getChildren()) {
        if (child->m_tag == tag)
            return child;
    }
    return nullptr;
}

const std::vector<Ref<Node>>& Node::getChildren() const
{
    if (m_childrenUntidy)
        tidyChildren();
    return m_children;
}

// Drops the gaps first, since the comparison dereferences both sides. The z orders 0, 5, null, 0
// become 0, 5, 0; the sorted run ends before the last 0, which is then merged in to give 0, 0, 5,
// with the newcomer behind the older 0. Sorting just the tail keeps a few additions to a long list
// cheap.
void Node::tidyChildren() const
{
    const auto lowerZ = [](const Ref<Node>& a, const Ref<Node>& b) { return a->m_z < b->m_z; };
    std::erase_if(m_children, [](const Ref<Node>& child) { return !child; });
    const auto newcomers = std::is_sorted_until(m_children.begin(), m_children.end(), lowerZ);
    std::stable_sort(newcomers, m_children.end(), lowerZ);
    std::inplace_merge(m_children.begin(), newcomers, m_children.end(), lowerZ);
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->m_indexInParent = i;
    m_childrenUntidy = false;
}

void Node::onEnter()
{
    m_running = true;
    syncScheduler();
    for (Node* child : std::vector(getChildren())) {
        // An earlier sibling's onEnter() may have removed this child, or the child may have
        // entered already; either way it must not enter here.
        if (child->m_parent == this && !child->m_running)
            child->onEnter();
    }
}

void Node::onExit()
{
    // Cleared before the children exit, so that a child added meanwhile does not enter.
    m_running = false;
    syncScheduler();
    for (Node* child : std::vector(getChildren())) {
        if (child->m_parent == this && child->m_running)
            child->onExit();
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    for (Node* child : std::vector(getChildren()))
        child->cleanup();
}

void Node::visit(const Transform& parentToWorld)
{
    if (!m_visible)
        return;
    const Transform transform = parentToWorld * toParent();
    std::size_t i = 0;
    // The list is fetched anew at each step, as drawing a child may change it. Children with z -1,
    // 0 and 2 are drawn as -1, this node, 0, 2.
    for (; i < getChildren().size() && m_children[i]->m_z < 0; ++i)
        m_children[i]->visit(transform);
    draw(transform);
    for (; i < getChildren().size(); ++i)
        m_children[i]->visit(transform);
}

} // namespace engine
