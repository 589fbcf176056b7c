/*
 * Uses the event's observer name as the notification name, so it must be set before dispatch.
 */
#include "platform/ZtPayEvent.h"

#include "engine/core/Notifications.h"

bool ZtPayEvent::dispatchEvent(ZtPayEvent* event)
{
    return engine::Notifications::instance().post(event->getObserverName(), event);
}
