#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back, Menu };

// One finger, the same object from its beginning to its end. Its location is in design points.
class Touch : public Object {
public:
    Touch(int id, Point location) : m_id(id), m_location(location) {}

    int getID() const { return m_id; }
    Point getLocation() const { return m_location; }
    void setLocation(Point location) { m_location = location; }

private:
    int m_id;
    Point m_location;
};

class InputListener {
public:
    // Returns whether the listener takes the touch, which then goes no further.
    virtual bool onTouch(Touch*, TouchPhase) { return false; }
    virtual void onKey(Key) {}

protected:
    ~InputListener() = default;
};

// Turns what the host reports into touches and keys, and offers them to the listeners from the lowest
// priority up. Listeners are not held; they may come and go during a delivery.
class Input {
public:
    static Input& instance();

    void addListener(InputListener* listener, int priority);
    void removeListener(InputListener* listener);

    // The position is in window pixels from the top left. A finger that never began is ignored.
    void injectTouch(TouchPhase phase, int fingerId, Point pixel);
    // Cancels every finger that is down, for when its end will never be reported.
    void cancelTouches();
    void injectKey(Key key);

private:
    struct Registration {
        InputListener* listener;
        int priority;
    };

    bool isListening(const InputListener* listener) const;
    void deliver(Touch* touch, TouchPhase phase);

    std::vector<Registration> m_listeners;
    std::vector<Ref<Touch>> m_fingersDown;
};

} // namespace engine
