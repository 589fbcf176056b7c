/*
 * Both readings come from the system clocks or, once simulated, from one shared nanosecond
 * counter; the wall reading adds its own offset, so shifting it leaves the steady one alone.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

constexpr std::int64_t kNanosecondsPerMs = 1'000'000;
constexpr double kNanosecondsPerSecond = 1e9;

std::atomic<bool> simulated = false;
std::atomic<std::int64_t> simulatedNs = 0;
std::atomic<std::int64_t> wallOffsetMs = 0;

} // namespace

std::int64_t Clock::nowMs()
{
    using namespace std::chrono;
    if (simulated)
        return wallOffsetMs + simulatedNs / kNanosecondsPerMs;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::steadySeconds()
{
    using namespace std::chrono;
    if (simulated)
        return static_cast<double>(simulatedNs) / kNanosecondsPerSecond;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::simulate(std::int64_t epochMs)
{
    // Rounded up to a whole millisecond, so that what follows does not depend on what went before.
    simulatedNs = (simulatedNs + kNanosecondsPerMs - 1) / kNanosecondsPerMs * kNanosecondsPerMs;
    // The offset cancels what the counter already holds: 2.3 ms is rounded up to 3, and nowMs()
    // gives epochMs - 3 + 3.
    wallOffsetMs = epochMs - simulatedNs / kNanosecondsPerMs;
    // Set last, so that a thread seeing the flag finds the offset ready.
    simulated = true;
}

void Clock::advance(double seconds)
{
    simulatedNs += std::llround(seconds * kNanosecondsPerSecond);
}

void Clock::shiftWallClock(std::int64_t ms)
{
    wallOffsetMs += ms;
}

} // namespace engine
