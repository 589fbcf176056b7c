#pragma once

#include "gamedata/tables/Table.h"

#include <array>
#include <string_view>
#include <vector>

class BinaryReadUtil;

// A cubic Bezier curve in view points, y upward. It is a shape rather than a place: an enemy flies it from
// wherever it stands.
struct TrackData : Record<TrackData> {
    struct Point {
        float x = 0;
        float y = 0;
    };

    void load(BinaryReadUtil* reader, int version);

    int trackId = 0;
    signed char trackType = 0;
    std::array<Point, 4> points;
};

// A stretch of a flight path: tracks flown in order, `repeat` times over, in one form of the enemy.
struct TrackGroup : engine::Object {
    static constexpr int kMaxCountedRepeat = 998; // anything above repeats without end

    struct Leg {
        int trackId = 0;
        float speed = 0; // share of the curve per 60-fps frame
        float wait = 0;  // seconds held at its end; negative on the very last leg parks the enemy
    };

    static TrackGroup* create(std::string_view text) { return engine::make<TrackGroup>(text); }
    bool init(std::string_view text);

    int repeat = 0;
    signed char form = 0;
    std::vector<Leg> legs;
};
