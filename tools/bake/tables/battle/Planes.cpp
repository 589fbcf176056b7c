/*
 * Bakes the tables for the player's side: planes, their wingmen, and the texts and numbers of
 * strengthening them. Each bake function hands every row of its kind to a helper that checks it
 * and returns its cells in the order of the table's columns. Weapons, wingmen, particles and
 * explosions are referred to by id, and lists are packed into one text cell each.
 */
#include "bake/tables/battle/Looks.h"
#include "bake/tables/battle/Schemas.h"

namespace bake {

namespace {

// Also fixes the number of prices, which is one less: a price belongs to the step between two
// levels.
constexpr int kLevelCount = 4;
constexpr int kAttributeCount = 4;
constexpr int kWingmanGrades = 3;

void checkPlaneAnimations(const Looks& body, const Looks& flash)
{
    constexpr int kFirstBanking = 2;
    constexpr int kLastBanking = 8;
    constexpr int kIntoEnergy = 9;
    // Comes first, so a missing animation is reported as such before boxes and events are looked
    // at.
    body.needRange(0, 23, "a plane has animations 0 to 23");
    for (int id = kFirstBanking; id <= kLastBanking; ++id)
        body.needBodyBox(id);
    // The energy guns wait for an event in this animation.
    if (body.need(kIntoEnergy, "energy mode").events.empty())
        body.fail(kIntoEnergy, "has no event frame, so the energy guns would never start");
    flash.needRange(0, 15, "two flashes for each of the eight weapon grades");
}

Cells planeCells(TableBaker& baker, const Row& plane, int id)
{
    // Slower, and the fly-in drags; faster, and the plane overshoots the finger.
    constexpr Range kSpeeds{80, 100};
    constexpr int kPlaneWithWingTips = 3;
    const Looks body(baker.catalogue(), plane["anim"], "plane/");
    const Looks flash(baker.catalogue(), plane["flash"], "bullet/");
    checkPlaneAnimations(body, flash);
    RowSet& particles = baker.rows("particles");
    // The two particles are looked up only for plane 3, as the earlier conditions settle it for
    // the others. Reading 'id' here also holds it to the range of planes.
    plane.require(plane.integer("id", {0, kPlaneCount - 1}) != id || id != kPlaneWithWingTips ||
                      (particles.findId(2) && particles.findId(3)),
                  "plane 3 needs the particles with ids 2 and 3 for its wing tips");

    std::vector<double> particleIds;
    std::vector<double> places;
    for (const Value& source : plane.items("trails")) {
        const Row trail(source);
        particleIds.push_back(particles[trail["particles"]].id);
        // Each trail adds one particle id but two numbers here, x and the upward y, so the two
        // lists must grow together.
        places.insert(places.end(), {trail.offset("at").x, -trail.offset("at").y});
    }
    const Offset flashAt = plane.offset("flash_at");
    // Also the default for 'energy_speed', so a plane that names neither flies at 90 in both
    // modes.
    const double speed = plane.number("speed", 90, kSpeeds);

    // The order is that of the columns; a cell moved or left out shifts those after it.
    return {baker.rows("weapon")[plane["weapon"]].id,
            0.0,
            baker.rows("weapon")[plane["energy_weapon"]].id,
            body.fileName(),
            body.sheetList(),
            flash.fileName(),
            flash.sheetList(),
            Short{whole(flashAt.x)},
            Short{whole(-flashAt.y)},
            explosionOf(baker, plane, "explosion"),
            baker.rows("wingmen").idOf(plane, "wingmen"),
            speed,
            plane.number("energy_speed", speed, kSpeeds),
            commas(particleIds),
            commas(places)};
}

Cells wingmanCells(TableBaker& baker, const Row& wingmen, const Value& pairs, int id, int grade)
{
    std::vector<double> weapons, energyWeapons, followSpeeds;
    std::vector<std::string> files, sheets, places;
    for (const Value& source : pairs.asList()) {
        // What a pair leaves out is taken from the wingmen row, so shared fields need to be
        // written only once.
        const Row pair(source, &wingmen);
        const Looks looks(baker.catalogue(), pair["anim"], "plane/");
        looks.needRange(0, 1, "flying and leaving");
        looks.needRange(3, 4, "returning and entering");
        // A pair is two wingmen with the same looks, so files and sheets are listed twice, while
        // weapons, places and follow speeds have one entry for each pair. Two pairs give four
        // files and two weapons.
        files.insert(files.end(), 2, looks.fileName());
        sheets.insert(sheets.end(), 2, looks.sheetList());

        const int weapon = baker.rows("weapon")[pair["weapon"]].id;
        weapons.push_back(weapon);
        // Without an energy weapon the pair keeps its ordinary one, which holds the two weapon
        // lists at equal length.
        energyWeapons.push_back(pair.has("energy_weapon") ? baker.rows("weapon")[pair["energy_weapon"]].id
                                                          : weapon);
        // The first of a pair is the mirrored one, so it flies on the left.
        const Offset at = Offset::of(pair["at"]);
        // An 'at' of {40, 10} is written as -40,-10: x for the left wingman, y turned upward.
        places.push_back(commasOf(-at.x, -at.y));
        followSpeeds.push_back(pair.number("follow", 40, {5, 100}));
    }
    if (weapons.empty())
        pairs.fail("a grade needs at least one pair of wingmen");

    return {Short{id},
            int(weapons.size()),
            Short{grade},
            commas(weapons),
            0.0,
            commas(energyWeapons),
            joined(files, ","),
            joined(sheets, ";"),
            joined(places, ";"),
            commas(followSpeeds),
            0.0};
}

// Reads the key twice: the first call is there for its check of the count, the second applies the
// lower bound of 1. Callers index the result without looking at its size.
std::vector<double> byLevel(const Row& row, std::string_view key, size_t count)
{
    row[key].asNumbers(count);
    return row.numbers(key, {}, kAtLeastOne);
}

Cells strengtheningCells(const Row& row, int id)
{
    constexpr Range kShare{0, 1};
    const std::vector<double> crystals = byLevel(row, "crystals", kLevelCount);
    const std::vector<double> prices = byLevel(row, "prices", kLevelCount - 1);
    // The hangar draws the power bar from the crystal rate, in ten-thousandths, and the bonus bar in percent.
    return {id,
            commas(byLevel(row, "attack", kLevelCount)),
            commas(crystals),
            commas(byLevel(row, "energy", kLevelCount)),
            commas(byLevel(row, "magnet", kLevelCount)),
            whole(prices[0]),
            whole(prices[1]),
            whole(prices[2]),
            std::floor(10000 * row.number("power_bar", kShare) / crystals.back()),
            100 * row.number("bonus_bar", kShare)};
}

Cells attributeCells(const Row& attribute, int id)
{
    attribute.require(attribute.items("levels").size() == kLevelCount, "'levels' takes four texts");
    // The id comes first and the four texts follow in order of level.
    Cells cells{id};
    for (const Value& text : attribute.items("levels"))
        cells.push_back(text.asText());
    return cells;
}

} // namespace

void bakePlanes(TableBaker& baker)
{
    baker.bakeIndexed(
        "plane", "data/plane_data.xd", [&](const Row& plane, int id) { return planeCells(baker, plane, id); },
        kPlaneCount);
}

void bakeWingmen(TableBaker& baker)
{
    TableWriter& table = baker.table("data/wingman_data.xd");
    baker.forEach("wingmen", [&](const Row& wingmen, int id) {
        const std::vector<Value>& grades = wingmen["grades"].asList();
        wingmen.require(grades.size() == kWingmanGrades, "'grades' takes three lists of pairs");
        // The three rows of one wingmen entry share its id and are told apart by their grade cell,
        // which counts from 0.
        for (int grade = 0; grade < kWingmanGrades; ++grade)
            table.add(id, wingmanCells(baker, wingmen, grades[grade], id, grade));
    });
}

void bakeStrengthening(TableBaker& baker)
{
    // Strengthening has a row for each plane, whereas the attribute texts below are counted by
    // attribute.
    baker.bakeIndexed("strengthening", "data/intensify_data.xd", strengtheningCells, kPlaneCount);
    baker.bakeIndexed("attribute", "data/intensify_content.xd", attributeCells, kAttributeCount);
}

} // namespace bake
