#include "platform/ZtPayEvent.h"

#include "engine/core/Notifications.h"

void ZtPayEvent::dispatchEvent(ZtPayEvent* event)
{
    engine::Notifications::instance().post(event->getObserverName(), event);
}
