#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

#include <vector>

namespace engine {

class Action;

// An element of the scene graph: a place, a list of children that it owns, and the actions and timed
// calls that run while it is on the stage. Its position is that of its anchor in the parent's space,
// whose origin is the bottom left of the parent's content; rotation is clockwise, in degrees.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Every way of moving a node comes through this one.
    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    Point getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    // As a fraction of the content size.
    virtual void setAnchorPoint(Point anchor);
    Point getAnchorPoint() const { return m_anchor; }
    Point getAnchorInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    // When set, the position is that of the bottom left corner; the anchor stays the pivot.
    void setPlacedByCorner(bool placedByCorner);
    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_size; }

    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    void setScale(float scale);
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    float getScale() const { return m_scaleX; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // Colour and opacity are the node's own: children do not inherit them.
    virtual void setColor(Color color) { m_color = color; }
    Color getColor() const { return m_color; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    // Puts the node last among its siblings of that z order.
    void setZOrder(int z);
    int getZOrder() const { return m_z; }

    // A null child is ignored; one that has a parent leaves it first, without clean-up.
    virtual void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z);
    void addChild(Node* child);
    // Runs the child's exit, then its clean-up. The child lives until the end of the frame, so a node may
    // remove itself. Removing what is not a child does nothing.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return m_parent; }
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    // In drawing order. Walk a copy if children may come or go meanwhile.
    const std::vector<Ref<Node>>& getChildren() const;
    int getChildCount() const { return m_childCount; }

    virtual void onEnter();
    virtual void onExit();
    // Stops the actions and scheduled calls of the node and of all below it.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // Draws the children of negative z, the node, then the other children. A node without a parent can
    // be visited under any transform.
    virtual void visit(const Transform& parentToWorld);
    virtual void draw(const Transform& /*toWorld*/) {}

    const Transform& toParent() const;
    Transform toWorld() const;
    Point toWorldSpace(Point local) const { return toWorld().apply(local); }
    Point toNodeSpace(Point world) const { return toWorld().inverse().apply(world); }
    // In the parent's space.
    Rect boundingBox() const { return toParent().apply(Rect({}, m_size)); }

    // Starts the action, which first moves in the next frame. Returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int runningActionCount() const { return static_cast<int>(m_actions.size()); }
    // Moves the actions of every node that is on the stage.
    static void stepAllActions(float dt);

    // The scheduler's operations, with this node as the target: schedule(&Hangar::blink, 0.5f).
    virtual void update(float /*dt*/) {}
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void schedule(TimedCall call, float interval = 0, int repeats = Scheduler::kForever, float delay = 0);
    void scheduleOnce(TimedCall call, float seconds) { schedule(std::move(call), seconds, Scheduler::kOnce); }
    void unschedule(const TimedCall& call);
    bool isScheduled(const TimedCall& call) const;
    void unscheduleAll();

private:
    void tidyChildren() const;
    void leaveActionList();
    void syncScheduler();

    Point m_position;
    Point m_anchor;
    Size m_size;
    float m_rotation = 0;
    float m_scaleX = 1;
    float m_scaleY = 1;
    mutable Transform m_toParent;
    mutable bool m_transformStale = false;
    bool m_placedByCorner = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_usesScheduler = false;
    bool m_inActionList = false;
    std::uint8_t m_opacity = kOpaque;
    Color m_color;
    int m_tag = kNoTag;
    int m_z = 0;

    Node* m_parent = nullptr;
    // A fight adds and removes hundreds of children a second, so both take constant time: an added child
    // is appended, a removed one leaves a null, and tidyChildren() restores the order when it is needed.
    mutable std::vector<Ref<Node>> m_children;
    mutable bool m_childrenUntidy = false;
    int m_childCount = 0;
    std::size_t m_indexInParent = 0;

    std::vector<Ref<Action>> m_actions;
};

} // namespace engine
