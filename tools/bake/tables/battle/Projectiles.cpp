/*
 * Turns the rows of bullets and shots into table cells, and each weapon into lists of shot ids by
 * grade. Bullets and shots both start as a Projectile, which reads the looks, speed, acceleration
 * and offsets that they share. Those looks then go to the pattern reader, and the pattern's type
 * decides what follows: which checks a bullet gets, which images a shot writes and how its burst
 * is found. Compound settings such as holding, piercing and trails are packed into one text cell
 * each. Cells are positional, so their order is the table's layout.
 */
#include "bake/tables/battle/Patterns.h"

#include <numeric>

namespace bake {

namespace {

constexpr int kWeaponGrades = 4;

// What enemy bullets and the player's shots have in common.
struct Projectile {
    // The order must match the names given to choice() in the constructor, whose result is
    // compared with these values and written to the tables.
    enum Play { kLoop, kOnce, kVariants, kOnceThenLoop };

    Projectile(TableBaker& baker, const Row& row);
    // Without a body box it counts as out of view, and without an attack box it hits nothing.
    void needBoxes() const;

    Looks looks;
    // Must stay declared before variants, whose initialiser reads it.
    int play;
    // How many consecutive animations, from the looks' own id on, serve as variants; 1 unless play
    // is kVariants.
    int variants;
    double speed;
    // A bullet's cell keeps the seconds, while a shot's is converted to frames.
    double accelerationStart = kNone; // seconds
    double acceleration = 0;
    // Stays kNone when the acceleration has no 'seconds' of its own.
    int accelerationFrames = kNone;
    std::vector<std::string> offsets;
};

Projectile::Projectile(TableBaker& baker, const Row& row)
    : looks(baker.catalogue(), row["anim"], "bullet/"),
      play(row.choice("play", {"loop", "once", "variants", "once_then_loop"})),
      variants(play == kVariants ? row.integer("variants", {1, 127}) : 1),
      speed(perFrame(row.number("speed", kNotNegative)))
{
    if (row.has("accelerate")) {
        const Row accelerate(row["accelerate"]);
        accelerationStart = accelerate.number("after", 0, kSeconds);
        // Converted twice because it is a speed gained per second, each second: 3600 becomes 60
        // and then 1 point per frame, each frame.
        acceleration = perFrame(perFrame(accelerate.number("by")));
        if (accelerate.has("seconds"))
            accelerationFrames = frames(accelerate.number("seconds", kSeconds));
    }
    for (const Value& source : row.items("offsets")) {
        const Offset offset = Offset::of(source);
        offsets.push_back(commasOf(whole(offset.x), whole(offset.y)));
    }
}

void Projectile::needBoxes() const
{
    // With kOnceThenLoop the first animation is only the opening, so the lasting one has the next
    // id. From id 40, both 40 and 41 need a body box, but only 41 an attack box. Three variants
    // from id 40 need both boxes on 40, 41 and 42.
    const int firstLasting = looks.id() + (play == kOnceThenLoop);
    for (int id = looks.id(); id < firstLasting + variants; ++id) {
        looks.needBodyBox(id);
        if (id >= firstLasting)
            looks.needAttackBox(id);
    }
}

std::string holdText(const Row& bullet, const Looks& looks)
{
    // The row's angle is added to straight down, so 30 is written as -60.
    constexpr double kDown = -90;
    if (!bullet.has("hold"))
        return "";
    const Row hold(bullet["hold"]);
    // Without an 'anim' of its own, the held bullet keeps the animation it flies with.
    const int animation = hold.integer("anim", looks.id());
    looks.needBodyBox(animation);
    return commasOf(hold.flag("aim"), kDown + hold.number("angle", 0.0),
                    frames(hold.number("seconds", kSomeSeconds)), hold.flag("once"), animation);
}

Cells bulletCells(TableBaker& baker, const Row& bullet, int id)
{
    const Projectile common(baker, bullet);
    const Pattern pattern = bulletPattern(bullet, common.looks);
    // A laser is exempt from the box checks and may have no speed at all.
    if (pattern.type != kBulletLaserType) {
        common.needBoxes();
        bullet.require(common.speed > 0 || common.acceleration != 0,
                       "a bullet that never moves never leaves");
    }

    return {id,
            common.looks.fileName(),
            common.looks.sheetList(),
            bullet.integer("hp", kNone, kNotNegative),
            Short{common.looks.id()},
            Byte{common.play},
            Byte{common.variants},
            Short{pattern.type},
            common.speed,
            perFrame(bullet.number("speed_step", 0.0)),
            common.accelerationStart,
            common.acceleration,
            common.accelerationFrames,
            bullet.flag("turns"),
            bullet.flag("fixed_origin"),
            joined(common.offsets, ";"),
            commas(pattern.parameters),
            explosionOf(baker, bullet, "hit"),
            explosionOf(baker, bullet, "explosion"),
            bullet.flag("explosion_sound"),
            holdText(bullet, common.looks),
            Short{bullet.integer("bounces", 0, kNotNegative)},
            bullet.flag("at_target"),
            frames(bullet.number("follow", 0, kSeconds))};
}

std::string pierceText(const Row& shot)
{
    // The text has its first three numbers even without piercing, with kNone in place of the
    // frames between hits.
    if (!shot.has("pierce"))
        return commasOf(kNone, 0, 0);
    const Row pierce(shot["pierce"]);
    // Slow and fade go out as whole percentages. An empty 'pierce' gives 6 frames, 100 and 0,
    // followed by the flag.
    return commasOf(frames(pierce.number("every", 0.1, kSeconds)),
                    whole(100 * pierce.number("slow", 1, {0.05, 1})),
                    whole(100 * pierce.number("fade", 0, {0, 1})), pierce.flag("once"));
}

std::string trailText(TableBaker& baker, const Row& shot)
{
    if (!shot.has("trail"))
        return "";
    const Row trail(shot["trail"]);
    return commasOf(frames(trail.number("every", kSomeSeconds)),
                    baker.rows("explosion")[trail["explosion"]].id);
}

// A laser's scale travels as its third image name.
std::string shotImages(const Row& shot, const Looks& looks, const Pattern& pattern)
{
    if (pattern.type != kShotLaserType)
        return looks.sheetList();
    const std::vector<std::string>& sheets = looks.sheets();
    shot.require(sheets.size() == 1 || sheets.size() == 2, "a laser draws from one or two sheets");
    const double scale = Row(shot["pattern"]).number("scale", 1, kPositive);
    // With a single sheet, front and back are the same, so its name is written twice to keep the
    // scale in third place: sheet a at scale 1.5 gives a, a and 1.5. A scale of 1 needs no third
    // entry.
    return scale == 1 ? looks.sheetList() : joined({sheets.front(), sheets.back(), decimal(scale)}, ",");
}

// The last three cells: when a laser's blast is due and its explosion, then the animation at the plane's
// nose.
Cells laserBlast(TableBaker& baker, const Row& shot)
{
    // Ids 0 to 20 are 21 animations, three for each of the seven bankings.
    constexpr int kLastRootAnimation = 20;
    if (!shot.has("laser_blast"))
        return {"", "", ""};
    const Row blast(shot["laser_blast"]);
    const Looks root(baker.catalogue(), blast["anim"], "bullet/");
    root.needRange(0, kLastRootAnimation, "opening, open and closing for each of seven bankings");
    // The separator carries the extension for every sheet but the last, which gets its own: a and
    // b become "a.png,b.png".
    return {
        commasOf(frames(blast.number("every", kSomeSeconds)), baker.rows("explosion")[blast["explosion"]].id),
        root.fileName() + ".am", joined(root.sheets(), ".png,") + ".png"};
}

// The gun's counter picks the offset, the variant and the side, and starts anew with each burst.
int burstOf(const Row& shot, const Projectile& common, const Pattern& pattern)
{
    // Such a pattern offers no default, so the row must give its burst.
    if (pattern.period == 0)
        return shot.integer("burst", kAtLeastOne);
    // At least 1, because a least common multiple with 0 would be 0. The default burst is the
    // shortest that ends with every cycle complete: a period of 4, 2 offsets and 3 variants give
    // 12.
    const int offsets = std::max(1, int(common.offsets.size()));
    return shot.integer("burst", std::lcm(pattern.period, std::lcm(offsets, common.variants)), kAtLeastOne);
}

Cells shotCells(TableBaker& baker, const Row& shot, int id)
{
    // The game divides the damage by 100, multiplies it again and truncates.
    constexpr double kAgainstTruncation = 0.01;
    const Projectile common(baker, shot);
    const Pattern pattern = shotPattern(baker, shot, common.looks);
    common.needBoxes();

    // The interval is written one frame short: the default 0.1 seconds is 6 frames and goes out as
    // 5, and the shortest allowed, one frame, as 0. A splitting shot has the bomb flag set
    // whatever its row says.
    Cells cells{id,
                common.looks.fileName(),
                shotImages(shot, common.looks, pattern),
                Short{common.looks.id()},
                Byte{common.play},
                Byte{common.variants},
                frames(shot.number("interval", 0.1, kSomeSeconds)) - 1,
                Short{burstOf(shot, common, pattern)},
                frames(shot.number("pause", 0, kSeconds)),
                frames(shot.number("delay", 0, kSeconds)),
                Short{pattern.type},
                common.speed,
                common.accelerationStart < 0 ? kNone : frames(common.accelerationStart),
                common.acceleration,
                common.accelerationFrames,
                shot.flag("turns", true),
                pierceText(shot),
                shot.has("lifetime") ? frames(shot.number("lifetime", kSomeSeconds)) : kNone,
                shot.flag("bomb") || pattern.type == kShotSplittingType,
                trailText(baker, shot),
                joined(common.offsets, ";"),
                commas(pattern.parameters),
                shot.integer("damage", kNotNegative) + kAgainstTruncation,
                explosionOf(baker, shot, "hit")};
    // Three cells come back even without a blast, so every shot's row has the same length.
    for (const Cell& cell : laserBlast(baker, shot))
        cells.push_back(cell);
    return cells;
}

} // namespace

void bakeBullets(TableBaker& baker)
{
    baker.bakeIndexed("bullet", kStageFolder + "bullet_data.xd",
                      [&](const Row& bullet, int id) { return bulletCells(baker, bullet, id); });
}

void bakeWeapons(TableBaker& baker)
{
    TableWriter& index = baker.table("data/weapon-bullet_index.xd");
    baker.forEach("weapon", [&](const Row& weapon, int id) {
        const std::vector<Value>& grades = weapon["grades"].asList();
        weapon.require(grades.size() == 1 || grades.size() == kWeaponGrades,
                       "'grades' takes four lists of shots, or one for all grades");
        for (int grade = 0; grade < kWeaponGrades; ++grade) {
            // The modulo lets a single list serve all grades: with one list the index is 0 each
            // time, with four it is the grade itself. The weapon gets four rows under its id
            // either way.
            std::vector<double> shots;
            for (const Value& shot : grades[grade % grades.size()].asList())
                shots.push_back(baker.rows("shot")[shot].id);
            index.add(id, {id, Byte{grade}, commas(shots)});
        }
    });
    baker.bakeIndexed("shot", "data/weapon-bullet_data.xd",
                      [&](const Row& shot, int id) { return shotCells(baker, shot, id); });
}

} // namespace bake
