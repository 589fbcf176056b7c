#pragma once

#include "engine/core/Object.h"

#include <string>

// A notification from one screen or pop-up to another. It is posted under the receiver's class name,
// so neither needs to know the other, and it is delivered before dispatchEvent returns.
class UIEvent : public engine::Object {
public:
    enum Type : int {
        EVENT_TYPE_NONE = 0,
        EVENT_TYPE_LIMIT_TIME_GIFT_GAIN = 1,
        EVENT_TYPE_LIMIT_COUNT_GIFT_GAIN = 2,
        EVENT_TYPE_DAILY_GIFT_BUY_GAIN = 3,
        EVENT_TYPE_DAILY_GIFT_FREE_GAIN = 4,
        EVENT_TYPE_PLANE3_GAIN = 5,
        EVENT_TYPE_BUY_ANY_PLANE_IN_MAIN_SCENE = 6,
        EVENT_TYPE_BUY_SHILED = 7,
        EVENT_TYPE_BUY_BOMB = 8,
        EVENT_TYPE_BUY_HP = 9,
        EVENT_TYPE_BUY_DISCOUNT_GIFT = 10,
        EVENT_TYPE_BUY_LIMIT_TIME_GIFT_IN_FIGHT_SCENE = 11,
        EVENT_TYPE_LOTTERY_GET_PLANE5 = 12,
        EVENT_TYPE_LOTTERY_GET_PLANE4 = 13,
        EVENT_TYPE_LOTTERY_ONCE = 14,
        EVENT_TYPE_LOTTERY_FIVE = 15,
        EVENT_TYPE_STRENGTHEN = 16,
    };

    static UIEvent* create() { return engine::pooled<UIEvent>(); }
    static void dispatchEvent(UIEvent* event);
    // Makes an event of the type and dispatches it.
    static void dispatchEvent(std::string observerName, Type type);

    const std::string& getObserverName() const { return m_observerName; }
    void setObserverName(std::string name) { m_observerName = std::move(name); }
    Type getType() const { return m_type; }
    void setType(Type type) { m_type = type; }

private:
    std::string m_observerName;
    Type m_type = EVENT_TYPE_NONE;
};
