/*
 * Bakes what enemies and bosses drop: the loot table with an item template for each row, and one
 * table for each shower. A shower's lines are first spread out into single drops sorted by frame,
 * then written group by group. Drops refer to loot by id.
 */
#include "bake/tables/battle/Looks.h"
#include "bake/tables/battle/Schemas.h"

namespace bake {

namespace {

constexpr int kLootSort = 8;

// Every loot row gets an item template of its own, under its own id.
Cells lootTemplate(TableBaker& baker, const Row& loot, int id)
{
    // The position in this list is the number written to the template, from 0 for "weapon" to 10
    // for "bomb", so new kinds belong at the end.
    const int kind =
        loot["kind"].asChoice({"weapon", "plain_crystal", "energy", "shield", "plain_bouncing_crystal",
                               "wingman", "boss_loot", "crystal", "bouncing_crystal", "nothing", "bomb"});
    const Looks looks(baker.catalogue(), loot["anim"], "item/");
    looks.needBodyBox(looks.id());
    // clang-format off
    return {Short{id}, Short{0}, loot.name(), Byte{0}, Short{0}, Short{0}, "", "", "",
            looks.fileName(), looks.sheetList(), Byte{looks.id()}, Byte{kind},
            loot.integer("value", 1, kNotNegative), 0};
    // clang-format on
}

// The drops of one frame make one group, and the last row tells the game when the shower is over.
void bakeShower(TableBaker& baker, const Row& shower, int id)
{
    // Places stay in design points with y downward until the row is written.
    struct Drop {
        int lootId;
        Offset place;
        double speed;
    };
    // The map sorts by frame and merges lines that drop at the same moment, which gives groups in
    // order of time.
    std::map<int, std::vector<Drop>> dropsByFrame;
    for (const Row& line : shower.parts("lines")) {
        const int loot = baker.rows("loot")[line["loot"]].id;
        const Offset first = line.offset("at", {0, -20});
        const Offset step = line.offset("step");
        const double start = line.number("start", 0.5, kSeconds);
        const double interval = line.number("interval", 0, kSeconds);
        const double speed = perFrame(line.number("speed", 480, {60, 1080}));
        for (int i = 0; i < line.integer("count", 1, {1, 200}); ++i) {
            // From {0, -20} with a step of {10, 0}, the third drop lands at {20, -20}.
            const Offset place{first.x + step.x * i, first.y + step.y * i};
            // Uses the shortest view, so the drop is not lost on a smaller screen. The mirrored
            // twin needs no check of its own, as only the size of x counts.
            line.require(std::abs(place.x) < kHalfViewWidth && std::abs(place.y) < kShortestView,
                         "loot dropped at [" + commasOf(place.x, place.y) + "] is lost");
            // A drop due at frame 0 is moved to frame 1.
            std::vector<Drop>& drops = dropsByFrame[std::max(1, frames(start + interval * i))];
            drops.push_back({loot, place, speed});
            if (line.flag("pair"))
                drops.push_back({loot, {0 - place.x, place.y}, speed});
        }
    }

    TableWriter& table = baker.table(kStageFolder + showerFile(id));
    int group = 0;
    for (const auto& [frame, drops] : dropsByFrame) {
        // Subtracting from 0 instead of negating keeps a zero from turning into -0.
        for (const Drop& drop : drops)
            table.add({table.size(), group, drop.lootId, frame, drop.place.x, 0 - drop.place.y, drop.speed});
        // Groups are numbered without gaps: drops at frames 30 and 45 become groups 0 and 1.
        ++group;
    }
}

} // namespace

std::string showerFile(int showerId)
{
    return "loot-end-" + std::to_string(showerId) + "_data.xd";
}

void bakeShowers(TableBaker& baker)
{
    baker.forEach("shower", [&](const Row& shower, int id) { bakeShower(baker, shower, id); });
}

void bakeLoot(TableBaker& baker)
{
    TableWriter& templates = baker.table("cfg/item_loot.xd");
    baker.bakeIndexed("loot", kStageFolder + "loot_data.xd", [&](const Row& loot, int id) -> Cells {
        templates.add(id, lootTemplate(baker, loot, id));
        return {id, commasOf(kLootSort, id, 0, 0), loot.integer("count", 1, {0, 200})};
    });
    // These ids are asked for by number, so renumbering such rows breaks the bake here.
    baker.requireIds("loot", {0, 3, 25, 26, 27}, "the plane drops it when it is hit");
    baker.requireIds("loot", {4}, "bullets turn into it");
}

} // namespace bake
