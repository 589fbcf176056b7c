#pragma once

#include "engine/core/Object.h"

#include <string>

// The notification of a successful purchase, posted under the class name of the screen that sells the
// goods. A purchase that fails posts nothing, so the failure types are never sent.
class ZtPayEvent : public engine::Object {
public:
    enum Type : int {
        EVENT_TYPE_NONE = 0,
        EVENT_TYPE_BUY_LIMIT_TIME_GIFT_SUCCESS = 1,
        EVENT_TYPE_BUY_LIMIT_TIME_GIFT_FAIL = 2,
        EVENT_TYPE_BUY_LIMIT_COUNT_GIFT_SUCCESS = 3,
        EVENT_TYPE_BUY_LIMIT_COUNT_GIFT_FAIL = 4,
        EVENT_TYPE_BUY_DISCOUNT_GIFT_SUCCESS = 5,
        EVENT_TYPE_BUY_DISCOUNT_GIFT_FAIL = 6,
        EVENT_TYPE_STRENGTHEN_SUCCESS = 7,
        EVENT_TYPE_STRENGTHEN_FAIL = 8,
        EVENT_TYPE_BUY_HP_SUCCESS = 9,
        EVENT_TYPE_BUY_HP_FAIL = 10,
        EVENT_TYPE_BUY_SHIELD_SUCCESS = 11,
        EVENT_TYPE_BUY_SHIELD_FAIL = 12,
        EVENT_TYPE_BUY_BOMB_SUCCESS = 13,
        EVENT_TYPE_BUY_BOMB_FAIL = 14,
        EVENT_TYPE_DAILY_GIFT_SUCCESS = 15,
        EVENT_TYPE_DAILY_GIFT_FAIL = 16,
        EVENT_TYPE_THIRD_PLANE_SUCCESS = 17,
        EVENT_TYPE_THIRD_PLANE_FAIL = 18,
        EVENT_TYPE_LOTTERY_ONCE_SUCCESS = 19,
        EVENT_TYPE_LOTTERY_ONCE_FAIL = 20,
        EVENT_TYPE_LOTTERY_FIVE_TIMES_SUCCESS = 21,
        EVENT_TYPE_LOTTERY_FIVE_TIMES_FAIL = 22,
    };

    static ZtPayEvent* create() { return engine::pooled<ZtPayEvent>(); }
    // The observers run before this returns; false when there was none.
    static bool dispatchEvent(ZtPayEvent* event);

    const std::string& getObserverName() const { return m_observerName; }
    void setObserverName(std::string name) { m_observerName = std::move(name); }
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }

private:
    std::string m_observerName;
    int m_type = EVENT_TYPE_NONE;
};
