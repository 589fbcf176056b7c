#pragma once

#include "gamedata/tables/Table.h"

#include <array>
#include <string>
#include <vector>

class BinaryReadUtil;

// What strengthening gives one plane, and its price. The row index is the plane index. The lists are
// multipliers by level, and once loaded each has an entry for every level.
struct IntensifyData : Record<IntensifyData> {
    static constexpr int kLevelCount = 4;

    void load(BinaryReadUtil* reader, int version);

    int intensifyId = 0;
    std::vector<float> attackRates;
    std::vector<float> crystalRates;
    std::vector<float> energyRates;
    std::vector<float> magnetRates;
    std::array<int, kLevelCount - 1> prices{}; // crystals for the step up from each level
    float powerBarScale = 0;
    float bonusBarScale = 0;
};

// How the hangar describes one attribute at each level.
struct IntensifyContent : Record<IntensifyContent> {
    void load(BinaryReadUtil* reader, int version);

    int contentId = 0;
    std::array<std::string, IntensifyData::kLevelCount> levelTexts;
};
