#pragma once

#include "bake/tables/battle/Looks.h"
#include "bake/tables/battle/Schemas.h"

namespace bake {

// A gun's `pattern` field as the game wants it: the shoot type and its parameters.
struct Pattern {
    int type = 0;
    std::vector<double> parameters = {};
    // After how many volleys a player's gun may start counting anew; 0 when only the author can say.
    int period = 1;
};

constexpr int kBulletLaserType = 21;
constexpr int kShotLaserType = 12;
constexpr int kShotSplittingType = 20;

Pattern bulletPattern(const Row& bullet, const Looks& looks);
Pattern shotPattern(TableBaker& baker, const Row& shot, const Looks& looks);

} // namespace bake
