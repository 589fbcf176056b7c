#pragma once

#include "engine/core/Geometry.h"

#include <vector>

// Something that hurts, and how it was last seen to move, in points a step.
struct Threat {
    engine::Rect box;
    engine::Point velocity;
};

// Chooses where to fly. It tries straight dashes of several lengths, no faster than a hand would drag,
// against the threats flying on as they are. A step is a sixtieth of a second.
class Dodger {
public:
    struct Course {
        engine::Point velocity;
        // The steps until even this course is hit, or kNever.
        int hitIn;
    };
    static constexpr int kNever = 1000;

    // `room` is where the middle of the plane's hit box may go.
    Dodger(const engine::Rect& hitBox, const engine::Rect& room, const std::vector<Threat>& threats);

    // The safest course; of equally safe ones, that which gets nearest to the wish.
    Course choose(engine::Point wish) const;

private:
    struct Dash {
        engine::Point velocity;
        int steps;
        float detour = 0;
    };
    // Where the middle of the plane must not be at one moment.
    struct Moment {
        int step;
        std::vector<engine::Rect> forbidden;
    };

    engine::Point placeAt(const Dash& dash, int step) const;
    float danger(const Dash& dash, float enough, int& hitIn) const;

    engine::Point m_start;
    engine::Rect m_room;
    std::vector<Moment> m_moments;
};
