#pragma once

#include "engine/core/Geometry.h"

#include <vector>

// The dots that lead from one stage's point on the map to the next one's.
struct StagePath {
    static StagePath between(engine::Point from, engine::Point to);

    std::vector<engine::Point> dots;
    // Clockwise, for a picture that points up.
    float rotation = 0;
};
