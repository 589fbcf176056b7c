#pragma once

#include "engine/core/Geometry.h"

#include <optional>

// An order to play the rows of one blast group around a point. The defaults play them as the table has them,
// silent and harmless; a negative id plays nothing.
struct ExplosionGroup {
    int id = -1;
    engine::Point at;
    bool sounds = false;
    bool ignoresOffsets = false;
    bool mirrored = false;
    // Each part lands a random few tens of points higher or lower.
    bool scattered = false;
    // Particle rows are then neither mirrored nor scattered.
    bool keepsParticlesPlain = false;

    // The rest applies to the explosions only. Directions are degrees, 90 upright.
    bool randomlyTurned = false;
    std::optional<int> direction = {};
    std::optional<int> attack = {};
    std::optional<int> attackPlane = {};
    int divideDelay = 0;
    int divideBulletId = 0;
};
