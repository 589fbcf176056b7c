#pragma once

#include "gamedata/profile/ItemInstance.h"

#include <string>
#include <vector>

// One draw of the lottery. The draws of a mode are handed out in the order of the table.
struct LotteryEntity {
    // Adds the item that "id,amount" names.
    void initWithAttribute(const std::string& text);

    int mode = 0;
    int rowId = 0;
    std::vector<ItemInstance> items;
    // What the player is told that the draw is worth.
    float shownValue = 0.0f;
};
