#pragma once

#include "engine/scene/Input.h"

enum kTouchEventAction : int { kTouchBegan = 0, kTouchMoved = 1, kTouchEnded = 2, kTouchCancelled = 3 };

// One step of one finger, as it is routed to the overlays, the screen and their widgets.
// Its location is in design points from the bottom left.
class XTouchEvent : public engine::Object {
public:
    static constexpr int kNoTouchId = -1;

    static XTouchEvent* create(engine::Touch* touch, kTouchEventAction action)
    {
        return engine::pooled<XTouchEvent>(touch, action);
    }
    static XTouchEvent* create(engine::Touch* touch, engine::TouchPhase phase);
    XTouchEvent(engine::Touch* touch, kTouchEventAction action) : m_touch(touch), m_action(action) {}

    kTouchEventAction getAction() const { return m_action; }
    // Whether the finger is gone, lifted or cancelled.
    bool isRelease() const { return m_action == kTouchEnded || m_action == kTouchCancelled; }
    engine::Point getLocation() const { return m_touch ? m_touch->getLocation() : engine::Point(); }
    int getID() const { return m_touch ? m_touch->getID() : kNoTouchId; }

private:
    engine::Ref<engine::Touch> m_touch;
    kTouchEventAction m_action;
};
