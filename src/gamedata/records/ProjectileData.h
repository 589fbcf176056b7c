#pragma once

#include "gamedata/records/AnimationSource.h"

#include <string_view>
#include <vector>

// What the rows of enemy bullets and of the player's shots share. Speeds are points per 60-fps frame, and a
// negative blast type means none.
struct ProjectileData : AnimationSource {
    // Any other value loops animId.
    enum class AnimMode : signed char { Loop = 0, Once = 1, Variants = 2, OnceThenLoop = 3 };

    // From the gun, y downward.
    struct Offset {
        float x;
        float y;
    };

    const Offset& offsetOf(int shotIndex) const { return offsets[unsigned(shotIndex) % offsets.size()]; }

    short animId = 0;
    AnimMode animMode = AnimMode::Loop;
    signed char animVariants = 1; // at least 1
    float speed = 0;
    bool hasAccelStart = false;
    int accelStart = -1; // frames
    float acceleration = 0;
    bool hasAccelCount = false;
    int accelCount = -1; // frames
    bool turnSprite = false;
    std::vector<Offset> offsets = {Offset{}}; // never empty
    std::vector<int> shootParams;
    signed char hitBlastType = -1;

protected:
    void readAnimationChoice(BinaryReadUtil* reader);
    void readAcceleration(BinaryReadUtil* reader);
    void setOffsets(std::string_view text);
};
