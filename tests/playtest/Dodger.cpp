/*
 * Picks a course by trying 97 dashes against a forecast. The constructor moves the threats ahead
 * to 24 moments and grows their boxes by half the plane's size, so that the plane can be treated
 * as a point. choose() then adds each dash's detour from the wish to its danger() and keeps the
 * cheapest. Nothing changes after construction, so a new look at the threats needs a new Dodger.
 */
#include "playtest/Dodger.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kTopSpeed = 6;
constexpr float kCarefulSpeed = 2;
constexpr int kDirections = 16;
constexpr int kForesightSteps = 48;
constexpr int kStepsBetweenMoments = 2;
// A threat that passes closer than this is felt, the more the closer.
constexpr float kComfort = 14;
constexpr float kMargin = 3;
// Both in points of detour.
constexpr float kCostOfHit = 40000;
constexpr float kCostOfNearMiss = 250;

Rect grown(const Rect& box, float x, float y)
{
    return {box.x - x, box.y - y, box.width + 2 * x, box.height + 2 * y};
}

// Negative inside the box. Off a corner it is the larger of the two distances, not the diagonal: 3
// to the right and 4 above gives 4.
float gapBetween(const Rect& box, Point point)
{
    return std::max({box.x - point.x, point.x - box.maxX(), box.y - point.y, point.y - box.maxY()});
}

} // namespace

Dodger::Dodger(const Rect& hitBox, const Rect& room, const std::vector<Threat>& threats)
    : m_start(hitBox.center()), m_room(room)
{
    for (int step = 1; step <= kForesightSteps; step += kStepsBetweenMoments) {
        Moment& moment = m_moments.emplace_back(Moment{step, {}});
        for (const Threat& threat : threats) {
            const Rect zone = grown(threat.box.movedBy(threat.velocity * step), hitBox.width / 2 + kMargin,
                                    hitBox.height / 2 + kMargin);
            // Leaves out what no dash could come near by then: at step 1, zones 20 points away or
            // more.
            if (gapBetween(zone, m_start) < kTopSpeed * step + kComfort)
                moment.forbidden.push_back(zone);
        }
    }
}

Point Dodger::placeAt(const Dash& dash, int step) const
{
    // Once its steps are used up, the dash stands still.
    const Point place = m_start + dash.velocity * std::min(step, dash.steps);
    return {std::clamp(place.x, m_room.x, m_room.maxX()), std::clamp(place.y, m_room.y, m_room.maxY())};
}

// Stops adding up once the sum is enough to rule the dash out. What comes sooner counts for more.
float Dodger::danger(const Dash& dash, float enough, int& hitIn) const
{
    float sum = 0;
    hitIn = kNever;
    for (const Moment& moment : m_moments) {
        const Point place = placeAt(dash, moment.step);
        float gap = kComfort;
        for (const Rect& zone : moment.forbidden)
            gap = std::min(gap, gapBetween(zone, place));
        if (gap <= 0)
            hitIn = std::min(hitIn, moment.step);
        // A hit at step 1 costs at least 40000 / 5 = 8000, one at step 47 about 784. The gap is
        // negative in a hit, so being deeper inside costs more.
        sum += (gap <= 0 ? kCostOfHit - kCostOfNearMiss * gap : kCostOfNearMiss * (1 - gap / kComfort)) /
               (moment.step + 4);
        if (sum >= enough)
            break;
    }
    return sum;
}

Dodger::Course Dodger::choose(Point wish) const
{
    std::vector<Dash> dashes{{{}, 0}};
    for (int i = 0; i < kDirections; ++i) {
        const Point direction(std::cos(2 * kPi * i / kDirections), std::sin(2 * kPi * i / kDirections));
        for (int steps : {4, 12, kForesightSteps})
            dashes.push_back({direction * kCarefulSpeed, steps});
        for (int steps : {7, 14, 28})
            dashes.push_back({direction * kTopSpeed, steps});
    }
    // Judged at step 16, so a long dash is not measured by where it ends.
    for (Dash& dash : dashes) {
        // Being in the right column is what hits and collects; the height matters less.
        const Point miss = placeAt(dash, kForesightSteps / 3) - wish;
        dash.detour = std::abs(miss.x) + std::abs(miss.y) / 2;
    }
    std::ranges::stable_sort(dashes, {}, &Dash::detour);

    Course best{{}, kNever};
    float lowestCost = HUGE_VALF;
    for (const Dash& dash : dashes) {
        // Danger is never negative and the dashes are sorted by detour, so no later one can be
        // cheaper.
        if (dash.detour >= lowestCost)
            break;
        int hitIn = kNever;
        const float cost = dash.detour + danger(dash, lowestCost - dash.detour, hitIn);
        if (cost < lowestCost) {
            lowestCost = cost;
            best = {dash.velocity, hitIn};
        }
    }
    return best;
}
