#include "ui/popups/UIEvent.h"

#include "engine/core/Notifications.h"

void UIEvent::dispatchEvent(UIEvent* event)
{
    // A copy: an observer may address the event anew and pass it on.
    const std::string name = event->getObserverName();
    engine::Notifications::instance().post(name, event);
}

void UIEvent::dispatchEvent(std::string observerName, Type type)
{
    UIEvent* event = create();
    event->setObserverName(std::move(observerName));
    event->setType(type);
    dispatchEvent(event);
}
