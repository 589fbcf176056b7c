#pragma once

#include "engine/core/Geometry.h"

// The pick-ups of a fight: how they are dropped, pulled to the plane and granted.
class LootField {
public:
    // The crystals that an enemy bullet at that point turns into.
    void dropBulletCrystals(engine::Point at);
};
