#pragma once

#include "engine/core/Geometry.h"
#include "engine/gfx/Quad.h"

#include <array>

namespace engine {

// How a particle system emits. Units: points, seconds, degrees; colour channels from 0 to 1.
struct ParticleSettings {
    // Every particle draws its own value from mean - variance to mean + variance.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };
    enum class Mode { Gravity, Radius };

    static constexpr float kEndless = -1;
    // As an end size or an end radius.
    static constexpr float kSameAsStart = -1;

    int maxParticles = 0;
    float duration = kEndless;
    float emissionRate = 0;
    Blend blend;
    Spread life;
    // Counter-clockwise from the x axis.
    Spread angle;
    Point positionVariance;
    // Red, green, blue, alpha.
    std::array<Spread, 4> startColor;
    std::array<Spread, 4> endColor;
    Spread startSize;
    Spread endSize;
    // Clockwise.
    Spread startSpin;
    Spread endSpin;
    Mode mode = Mode::Gravity;

    // Gravity mode: particles fly off at the angle.
    Point gravity;
    Spread speed;
    Spread radialAcceleration;
    Spread tangentialAcceleration;
    bool rotationIsDirection = false;

    // Radius mode: particles circle the emitter.
    Spread startRadius;
    Spread endRadius;
    Spread turnPerSecond;
};

} // namespace engine
