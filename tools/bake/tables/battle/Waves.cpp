/*
 * Expands the lines of each wave into single enemies and writes a row for each. addLine works out
 * every enemy's frame, start and flight path and has the path's end checked; bakeWave then sorts
 * the enemies by frame and stores the gaps between them. enemiesOf counts without building paths,
 * so its use of count and pair must stay in step with addLine. Paths and tracks are also read here
 * for their checks alone.
 */
#include "bake/tables/battle/FlightPath.h"
#include "bake/tables/battle/Schemas.h"

#include <algorithm>

namespace bake {

namespace {

// Where a line without 'at' starts: centred, 60 points above the top edge.
constexpr Offset kAboveTheView{0, -60};
constexpr double kVanishingMargin = 30;
constexpr int kMostInLine = 200;

struct Spawn {
    // Counted from the wave's start, without the wave's own delay.
    int frame;
    int enemyId;
    Offset position;
    std::string path;
    double drift;
};

bool isInvulnerable(const Row& enemy)
{
    return enemy.text("role", "") == "invulnerable";
}

// The script waits until every enemy is gone, so one that stays must be within the player's reach.
void checkStaying(TableBaker& baker, const Row& line, const Row& enemy, Offset place)
{
    bool canBeKilled = !isInvulnerable(enemy);
    // One rider that cannot be killed is enough to hold up the stage.
    for (const Value& rider : enemy.items("riders"))
        canBeKilled &= !isInvulnerable(baker.rows("enemy")[rider].row);
    line.require(canBeKilled, "an enemy that cannot be killed must leave, or the stage never goes on");
    // Measured against the shortest view, so that the place is within reach in every window: y
    // from 45 to just under 720, x strictly within 240 of the centre.
    line.require(std::abs(place.x) < kHalfViewWidth && place.y >= kHighestTarget && place.y < kShortestView,
                 "an enemy stays at [" + commasOf(place.x, place.y) + "], where it cannot be shot");
}

void checkFlight(TableBaker& baker, const Row& line, const Row& enemy, const FlightPath& flight)
{
    line.require(!flight.usesSecondForm() || enemy.has("form2"),
                 "the path changes form, but '" + enemy.name() + "' has no 'form2'");
    if (flight.stays())
        return checkStaying(baker, line, enemy, flight.end());
    line.require(FlightPath::isOutOfView(flight.end(), kVanishingMargin),
                 "an enemy vanishes in view at [" + commasOf(flight.end().x, flight.end().y) +
                     "]: end its path with 'leave' or 'stay'");
}

void addLine(TableBaker& baker, const Row& line, std::vector<Spawn>& spawns)
{
    const RowSet::Entry& enemy = baker.rows("enemy")[line["enemy"]];
    const auto legs = FlightPath::entriesOf(baker, line);
    const Offset first = line.offset("at", kAboveTheView);
    const Offset step = line.offset("step");
    const double start = line.number("start", 0, kSeconds);
    const double interval = line.number("interval", 0, kSeconds);
    const double drift = line.number("drift", 0.0);
    const int count = line.integer("count", 1, {1, kMostInLine});
    // One entry, or two opposite ones for a pair. Each entry yields an enemy at every step of the
    // line.
    std::vector<bool> sides{line.flag("flip")};
    if (line.flag("pair"))
        sides.push_back(!sides.front());

    for (int i = 0; i < count; ++i) {
        for (const bool isFlipped : sides) {
            // The mirroring applies after the step: from x 100 with a step of 20, the third enemy
            // of a pair is at 140 and its twin at -140.
            const Offset position{(first.x + step.x * i) * (isFlipped ? -1 : 1), first.y + step.y * i};
            const FlightPath flight(baker, legs, position, isFlipped, drift);
            checkFlight(baker, line, enemy.row, flight);
            // The total time is rounded, not each interval, so errors do not add up: an interval
            // of 7.5 frames gives frames 0, 8 and 15.
            spawns.push_back({frames(start + interval * i), enemy.id, position, flight.text(), drift});
        }
    }
}

// The game takes three quarters of x and truncates.
std::string startText(Offset position)
{
    // Rounding up makes the game's truncation land on the intended point: 100 becomes 134, and
    // three quarters of that is 100.5, cut to 100, where 133 would give 99. The sign is set aside
    // so that negative positions are also rounded away from zero.
    const double x = std::ceil(std::abs(whole(position.x)) * 4 / 3.0);
    return commasOf(position.x < 0 ? -x : x, whole(position.y));
}

// One row for each enemy, in order of appearance: the game runs one clock through all the rows of a wave.
void bakeWave(TableBaker& baker, TableWriter& table, const Row& wave, int id)
{
    std::vector<Spawn> spawns;
    for (const Row& line : wave.parts("lines"))
        addLine(baker, line, spawns);
    // Enemies of the same frame keep the order of their lines.
    std::ranges::stable_sort(spawns, {}, &Spawn::frame);

    const double delay = wave.number("delay", 0, kSeconds);
    int clock = 0;
    for (const Spawn& spawn : spawns) {
        // Each row holds the wait since the row before: frames 0, 30 and 30 give 0, 0.5 and 0
        // seconds. Sorting keeps the waits from being negative. Subtracting the drift from 0 turns
        // its sign without making a negative zero.
        table.add(id, {id, delay, spawn.enemyId, perFrame(spawn.frame - clock), "0,0", 1,
                       startText(spawn.position), spawn.path, perFrame(0 - spawn.drift)});
        clock = spawn.frame;
    }
}

} // namespace

int enemiesOf(TableBaker& baker, const Row& wave)
{
    int enemies = 0;
    for (const Row& line : wave.parts("lines")) {
        const Row& enemy = baker.rows("enemy")[line["enemy"]].row;
        // Riders come with each enemy of the line: a count of 5 as a pair with one rider each
        // makes 20.
        const int family = 1 + static_cast<int>(enemy.items("riders").size());
        enemies += line.integer("count", 1, {1, kMostInLine}) * (line.flag("pair") ? 2 : 1) * family;
    }
    return enemies;
}

void bakeWaves(TableBaker& baker)
{
    baker.table(kStageFolder + "track_data.xd");
    // The game preloads random waves but never spawns one.
    baker.table(kStageFolder + "enemy-wave-random_data.xd");
    TableWriter& table = baker.table(kStageFolder + "enemy-wave-normal_data.xd");
    baker.forEach("wave", [&](const Row& wave, int id) { bakeWave(baker, table, wave, id); });

    // Those that no wave uses yet are checked all the same.
    baker.forEach("path", [&](const Row& path, int) { FlightPath(baker, path.items("legs"), {}, false, 0); });
    baker.forEach("track", [](const Row& track, int) {
        track.require(track.has("to") != track.has("curve"), "a track needs either 'to' or 'curve'");
        // Read only so that a duration out of range is reported.
        track.number("seconds", 1, kSomeSeconds);
    });
}

} // namespace bake
