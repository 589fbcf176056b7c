#pragma once

#include <cstdint>

namespace engine {

// The game's only source of time. It follows the machine's clocks until simulate() is called; from then
// on it moves only when told to, so that a run repeats exactly. It may be read from any thread.
class Clock {
public:
    // Milliseconds since the epoch. Like any wall clock it can jump.
    static std::int64_t nowMs();
    // Seconds since some fixed moment; never goes back.
    static double steadySeconds();

    static void simulate(std::int64_t epochMs);
    // Lets simulated time pass.
    static void advance(double seconds);
    // Moves the simulated wall clock alone, as a player who sets the date would.
    static void shiftWallClock(std::int64_t ms);
};

} // namespace engine
