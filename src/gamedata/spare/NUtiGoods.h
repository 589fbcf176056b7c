#pragma once

#include "gamedata/profile/ItemInstance.h"

#include <array>
#include <vector>

// A tally of goods: six counters and a list of items. The game keeps none.
struct NUtiGoods {
    bool init()
    {
        reset();
        return true;
    }
    void reset() { *this = {}; }

    std::array<int, 6> counters{};
    std::vector<ItemInstance> items;
};
