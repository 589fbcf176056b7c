/*
 * Bakes explosions and the particle groups they can set off. An explosion is a series of parts
 * ordered by time, each pointing either to a shared blast animation or to a particle group by its
 * id. A particle group lists shared rows, one for each different system, and each system must find
 * its texture among the frames of the common sheet. The frame list is therefore written before the
 * groups are baked, and its names are handed on to their checks.
 */
#include "bake/tables/battle/Looks.h"
#include "bake/tables/battle/Schemas.h"

#include <algorithm>

namespace bake {

namespace {

constexpr int kShotsClearedExplosion = 15;
const std::string kParticleSheet = "plane.png";
const std::string kParticleFrames = "plane.plist";

std::string particleList(const Value& system)
{
    return system.asText() + ".plist";
}

int blastOf(TableBaker& baker, const Row& part)
{
    // Explosions that show the same animation at the same scale share one blast row, whose index
    // goes into the part.
    const Looks looks(baker.catalogue(), part["anim"], "effect/");
    looks.need(looks.id(), "the explosion");
    return baker.table("data/blast_data.xd")
        .share({looks.fileName(), looks.sheetList(), Byte{looks.id()}, part.number("scale", 1, kPositive)});
}

int particlesOf(TableBaker& baker, const Row& part)
{
    const RowSet::Entry& group = baker.rows("particles")[part["particles"]];
    const auto& durations = baker.catalogue().particleDurations;
    for (const Value& system : group.row.items("systems")) {
        // A negative duration marks a system that runs without end, which an explosion may not
        // use. A system with no known duration passes here; if the catalogue lacks its particles,
        // it is refused where the group itself is baked.
        const auto duration = durations.find("particle/" + particleList(system));
        part.require(duration == durations.end() || duration->second >= 0,
                     "the particles '" + system.asText() + "' never end");
    }
    return group.id;
}

void bakeExplosion(TableBaker& baker, TableWriter& table, const Row& explosion, int id)
{
    // The values are written to the file and tell what the part's number means: a row of the blast
    // table or the id of a particle group.
    enum PartKind { kBlast, kParticles };
    explosion.require(id <= kHighestByteId, "there is room for 127 explosions");
    const auto startOf = [](const Row& part) { return frames(part.number("start", 0, kSeconds)); };
    std::vector<Row> parts = explosion.parts("parts");
    // The waits below are counted from one part to the next, so the parts must stand by rising
    // start. Parts that start together keep the order they were written in.
    std::ranges::stable_sort(parts, {}, startOf);

    int clock = 0;
    for (const Row& part : parts) {
        const PartKind kind = part.has("particles") ? kParticles : kBlast;
        // As the parts are sorted, the clock is still 0 when a part with start 0 comes up, so
        // particles get a wait of 0.
        part.require(kind == kBlast || startOf(part) == 0, "particles always start at once");
        const Offset at = part.offset("at");
        // The wait is the distance to the part before: starts at frames 12 and 30 give 12 and 18.
        // Both starts are turned into frames before they are subtracted, so rounding does not add
        // up over the parts. The y is negated for the file.
        table.add(id, {id, Byte{kind}, Byte{part.choice("blend", {"normal", "glow", "multiply", "add"})},
                       Short{kind == kBlast ? blastOf(baker, part) : particlesOf(baker, part)},
                       untruncated(perFrame(startOf(part) - clock)), commasOf(at.x, -at.y), 1});
        clock = startOf(part);
    }
}

// In a fight all particles draw from one sheet. Writes its frame list, and returns the names in it.
std::set<std::string> bakeParticleFrames(TableBaker& baker)
{
    // The names gather over all sections, so a frame given twice is found even when the two stand
    // in different sections.
    std::set<std::string> names;
    std::string entries;
    for (const Value* section : baker.sections("particle_frames")) {
        // A fault ends only its own section; frames read before it stay in the list, and the next
        // section is still read.
        baker.attempt(*section, [&] {
            for (const Value& frame : section->asTable()) {
                const std::vector<double> box = frame.asNumbers(4);
                if (!names.insert(frame.key()).second)
                    frame.fail("there is already a particle frame '" + frame.key() + "'");
                // The four numbers 1, 2, 30, 40 become {{1,2},{30,40}}, the way a property list
                // writes a rectangle.
                entries += "<key>" + frame.key() + "</key><dict><key>frame</key><string>{{" +
                           commasOf(box[0], box[1]) + "},{" + commasOf(box[2], box[3]) +
                           "}}</string></dict>\n";
            }
        });
    }
    baker.addFile("particle/pack/" + kParticleFrames,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                  "<dict><key>frames</key><dict>\n" +
                      entries + "</dict></dict>\n</plist>\n");
    return names;
}

Cells particleCells(TableBaker& baker, const std::set<std::string>& frames, const Row& group, int id)
{
    const Catalogue& catalogue = baker.catalogue();
    group.require(catalogue.hasPicture("particle/pack/" + kParticleSheet),
                  "there is no picture 'particle/pack/" + kParticleSheet + "'");
    group.require(!group.items("systems").empty(), "'systems' is missing");
    std::vector<double> splits;
    for (const Value& system : group.items("systems")) {
        const std::string list = particleList(system);
        if (!catalogue.hasParticles("particle/" + list))
            system.fail("there are no particles 'particle/" + list + "'");
        // The system's own texture file is only used for its name, which must be that of a frame
        // in the common sheet. The lookup comes after the check above, because at() throws for a
        // missing key.
        const std::string frame = fileStem(catalogue.particleTextures.at("particle/" + list));
        if (!frames.contains(frame))
            system.fail("[particle_frames] does not say where '" + frame + "' lies in " + kParticleSheet);
        splits.push_back(baker.table(kStageFolder + "particle_split_data.xd")
                             .share({kParticleSheet, kParticleFrames, frame, list}));
    }
    return {id, Byte{0}, 0.0, commas(splits)};
}

} // namespace

// Also used for enemies and bosses. The id goes into one byte, which is why the explosions' ids
// are limited when they are baked.
Byte explosionOf(TableBaker& baker, const Row& row, std::string_view key)
{
    return {baker.rows("explosion").idOf(row, key)};
}

void bakeExplosions(TableBaker& baker)
{
    baker.table("data/blast_data.xd");
    TableWriter& table = baker.table("data/blast_group_data.xd");
    baker.forEach("explosion", [&](const Row& row, int id) { bakeExplosion(baker, table, row, id); });
    baker.requireIds("explosion", {kShotsClearedExplosion}, "the game plays it where a shot is cleared away");
}

void bakeParticles(TableBaker& baker)
{
    // Must come first: the groups are checked against these names.
    const std::set<std::string> frames = bakeParticleFrames(baker);
    baker.table(kStageFolder + "particle_split_data.xd");
    baker.bakeIndexed("particles", kStageFolder + "particle_group_data.xd",
                      [&](const Row& group, int id) { return particleCells(baker, frames, group, id); });
}

} // namespace bake
