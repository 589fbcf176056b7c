/*
 * Host touches are converted to design points and matched by finger id to the Touch objects in
 * m_fingersDown, then offered to the listeners in order until one takes them. Keys go to all the
 * listeners still registered when their turn comes. Deliveries walk a copy of the list, so that a
 * listener may change the registrations.
 */
#include "engine/scene/Input.h"

#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

Input& Input::instance()
{
    static auto* input = new Input;
    return *input;
}

void Input::addListener(InputListener* listener, int priority)
{
    // Adding a listener again moves it to the new priority instead of registering it twice.
    removeListener(listener);
    // The upper bound puts a newcomer behind those of equal priority: with priorities 0 and 5,
    // another 0 goes between them.
    const auto place = std::ranges::upper_bound(m_listeners, priority, {}, &Registration::priority);
    m_listeners.insert(place, {listener, priority});
}

void Input::removeListener(InputListener* listener)
{
    std::erase_if(m_listeners, [&](const Registration& entry) { return entry.listener == listener; });
}

bool Input::isListening(const InputListener* listener) const
{
    return std::ranges::find(m_listeners, listener, &Registration::listener) != m_listeners.end();
}

void Input::injectTouch(TouchPhase phase, int fingerId, Point pixel)
{
    const Point location = View::instance().fromWindow(pixel);
    const auto finger =
        std::ranges::find(m_fingersDown, fingerId, [](Touch* touch) { return touch->getID(); });
    // Keeps the touch alive through the delivery, even after its finger has been erased below.
    Ref<Touch> touch;
    if (finger != m_fingersDown.end()) {
        touch = *finger;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            m_fingersDown.erase(finger);
    } else if (phase == TouchPhase::Began) {
        touch = m_fingersDown.emplace_back(pooled<Touch>(fingerId, location));
    } else {
        return;
    }
    touch->setLocation(location);
    deliver(touch, phase);
}

void Input::cancelTouches()
{
    // The list is emptied first, so an end reported for one of these fingers during the delivery
    // is ignored.
    for (Touch* touch : std::exchange(m_fingersDown, {}))
        deliver(touch, TouchPhase::Cancelled);
}

void Input::deliver(Touch* touch, TouchPhase phase)
{
    for (const Registration& entry : std::vector(m_listeners)) {
        // A listener removed by an earlier one may be gone already; its pointer is compared before
        // it is used.
        if (isListening(entry.listener) && entry.listener->onTouch(touch, phase))
            return;
    }
}

void Input::injectKey(Key key)
{
    for (const Registration& entry : std::vector(m_listeners)) {
        if (isListening(entry.listener))
            entry.listener->onKey(key);
    }
}

} // namespace engine
