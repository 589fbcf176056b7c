#pragma once

#include "gamedata/profile/ItemInstance.h"
#include "platform/PayPoint.h"
#include "platform/ZtPayEvent.h"
#include "ui/popups/UIEvent.h"

#include <vector>

// One of the three packs that are sold during a fight.
struct BattlePack {
    static const BattlePack kHealth;
    static const BattlePack kShields;
    static const BattlePack kBombs;

    // Null for any other event.
    static const BattlePack* paidBy(const ZtPayEvent& event);
    // Asks the host for the payment. The goods come with its success, wherever the player is by then.
    void buy() const;

    PayPoint payPoint;
    ZtPayEvent::Type success;
    UIEvent::Type rewardType;
    std::vector<ItemInstance> items;
    void (*grant)();
};
