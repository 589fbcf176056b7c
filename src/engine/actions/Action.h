#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

// A change of a node over time. A subclass is told to start(), then to update() with the completed
// fraction of its duration on every frame, the last time with exactly 1, then to stop(), also when it is
// cut short. An action of no duration is instant. It serves one node at a time and can be run again.
class Action : public Object {
public:
    explicit Action(float seconds = 0) : m_duration(seconds > 0 ? seconds : 0) {}

    float duration() const { return m_duration; }
    // The node that runs the action, which owns it; null while it does not run.
    Node* target() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

    // For whoever runs the action: a node, or an action made of others.
    void begin(Node* target);
    // Lets time pass, and returns whether the action is complete.
    virtual bool step(float dt);
    virtual void update(float fraction) = 0;
    void end();

protected:
    virtual void start() {}
    virtual void stop() {}

private:
    Node* m_target = nullptr;
    float m_duration;
    double m_elapsed = 0;
    int m_tag = -1;
};

} // namespace engine
