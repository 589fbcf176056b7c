/*
 * Bakes enemies into one table and bosses into two, split by size. Guns, waypoints, attacks and
 * special abilities are packed into texts, with commas inside a group and semicolons between
 * groups. An enemy's two forms share one row, whereas each form of a boss has a row of its own
 * under the same key. A second form reads what it does not give from the first. Before a row is
 * written, the animations it relies on are checked for the boxes and numbers that the game needs.
 */
#include "bake/tables/battle/Looks.h"
#include "bake/tables/battle/Schemas.h"

namespace bake {

namespace {

// Every boss row has this many gun cells, used or not.
constexpr int kBossGunSlots = 32;
constexpr int kMidBossType = 1;
constexpr int kLargeBossType = 2;
// A boss's y counts upward, in units of which every view is 960 high.
constexpr double kBossFieldHeight = 960;
// Any slower, and a boss takes its first step for its arrival.
constexpr Range kBossSpeeds{45, 3000};
// Limits both a form's 'depth' and its waypoints, so that a boss stays where it can be shot.
constexpr Range kBossDepth{kHighestTarget, 700};

// A gun's texts: its position, then each run. `pair` adds the twin on the other side.
std::vector<std::string> gunTexts(TableBaker& baker, const Row& gun, const std::vector<Row>& runs)
{
    // The result is one text, or two for a pair. A gun at [12, -30] starts with "12,30", its twin
    // with "-12,30", and both go on with the same runs. Each run adds a semicolon and then the
    // delay, the bullet's id, the volleys, the interval and the share of the attack.
    constexpr int kWholeAttack = 100;
    std::string runTexts;
    for (const Row& run : runs) {
        runTexts +=
            ";" + commasOf(untruncated(run.number("delay", 0, kSeconds)),
                           baker.rows("bullet")[run["bullet"]].id, run.integer("volleys", 1, kAtLeastOne),
                           untruncated(run.number("interval", 0.2, kSeconds)), kWholeAttack);
    }
    const Offset at = gun.offset("at");
    std::vector<std::string> texts{commasOf(whole(at.x), whole(-at.y)) + runTexts};
    if (gun.flag("pair"))
        texts.push_back(commasOf(whole(-at.x), whole(-at.y)) + runTexts);
    return texts;
}

std::string enemyGuns(TableBaker& baker, const Row& form)
{
    std::vector<std::string> guns;
    for (const Value& source : form.items("guns")) {
        const Row gun(source);
        // An enemy's gun has a single run, whose fields stand in the gun's own table, so the gun
        // is passed as its own run. A boss's gun lists its runs under 'runs' instead.
        guns.push_back(joined(gunTexts(baker, gun, {gun}), ";"));
    }
    return joined(guns, ";");
}

// The damage of touching it. Its animation needs the boxes for that, and for being hit.
int contactDamage(const Row& row, const Looks& looks, int bodyAnimation)
{
    // The body box is needed even when the enemy does not ram, as it must still be hit by shots.
    looks.needBodyBox(bodyAnimation);
    if (!row.flag("rams", true))
        return kNone;
    looks.needAttackBox(bodyAnimation);
    return kLethalDamage;
}

std::string enemySound(TableBaker& baker, const Row& enemy)
{
    // Read before the test below, so that a delay given without a sound still counts as asked for.
    const int frame = frames(enemy.number("sound_delay", 0, kSeconds));
    if (!enemy.has("sound"))
        return "";
    const std::string file = enemy.text("sound") + ".ogg";
    if (!baker.catalogue().hasSound("media/" + file))
        enemy["sound"].fail("there is no sound 'media/" + file + "'");
    // The file name is written without the folder it was checked under: no delay and the sound
    // "buzz" give "0,buzz.ogg".
    return commasOf(frame) + "," + file;
}

// The defaults are what an enemy without a special writes. Only the effect sets a position; the
// other types leave it at 0.
struct Special {
    int type = kNone;
    std::string text = {};
    Offset effectAt = {};
};

Special specialOf(TableBaker& baker, const Row& enemy)
{
    // These numbers go into the file and skip 3, so the index of the choice cannot be used
    // directly. "cancels_waiting" is choice 2 and becomes 4; the list of types must keep the order
    // of the choices.
    enum Type { kLaserLink = 1, kHoming = 2, kCancelsWaiting = 4, kSelfDestruct = 5, kEffect = 6 };
    constexpr Type kTypes[] = {kLaserLink, kHoming, kCancelsWaiting, kSelfDestruct, kEffect};
    if (!enemy.has("special"))
        return {};
    const Row special(enemy["special"]);
    switch (const Type type = kTypes[special["type"].asChoice(
                {"laser_link", "homing", "cancels_waiting", "self_destruct", "effect"})]) {
    case kLaserLink: {
        special.require(baker.catalogue().findAnimationFile("enemy/laser-pair.am"),
                        "there is no animation file 'enemy/laser-pair.am'");
        // The links are optional: key 5 alone gives "5", and with links 6 and 7 it gives "5;6,7".
        const std::string links = commas(special.numbers("links", {}, kNotNegative));
        return {type, commasOf(special.integer("key", kNotNegative)) + (links.empty() ? "" : ";" + links)};
    }
    case kHoming:
        return {type,
                commasOf(0, special.number("x", kNone, kSeconds), special.number("y", kNone, kSeconds))};
    case kSelfDestruct:
        // An explosion deals half its damage each frame.
        return {type, commasOf(special.number("seconds", kSomeSeconds), 0, 0, 2 * kLethalDamage)};
    case kEffect: {
        const Looks looks(baker.catalogue(), special["anim"], "effect/");
        // The text holds the file and its sheets but no animation id, so another animation could
        // not be expressed.
        special.require(looks.id() == 0, "an enemy's effect is always its file's animation 0");
        looks.need(0, "the effect");
        return {type, looks.fileName() + ";" + looks.sheetList(), special.offset("at")};
    }
    default: return {type};
    }
}

Cells enemyCells(TableBaker& baker, const Row& enemy, int id)
{
    constexpr int kSecondBody = 4;
    // Indexed by the choice of 'role': a plane is 3, a turret 5, and so on in the order of the
    // choices.
    constexpr int kAttackTypes[] = {3, 5, 6, 7};
    // The animations that change an enemy's form or play a salvo; each replaces the body while it plays.
    constexpr int kBodyReplacingAnimations[] = {3, 7, 8, 9, 10, 11, 12, 13};
    enum Fires { kAlways, kMoving, kWaiting };

    const Looks looks(baker.catalogue(), enemy["anim"], "enemy/");
    // Without a second form this is the enemy itself, so its guns and health bar flag are written
    // twice and the row keeps its shape.
    const Row second = enemy.has("form2") ? Row(enemy["form2"], &enemy) : enemy;
    // Called for its checks alone. The row has one contact damage for both forms, taken from the
    // first body below.
    if (enemy.has("form2"))
        contactDamage(enemy, looks, kSecondBody);
    for (const int formChangeOrSalvo : kBodyReplacingAnimations)
        looks.needBodyBoxIfPresent(formChangeOrSalvo);
    const Special special = specialOf(baker, enemy);
    // Becomes two flags, firing while moving and firing while waiting: "always" gives true and
    // true, "moving" true and false, "waiting" false and true.
    const int fires = enemy.choice("fires", {"always", "moving", "waiting"});
    std::vector<double> riders;
    for (const Value& rider : enemy.items("riders"))
        riders.push_back(baker.rows("enemy")[rider].id);

    // The cells stand in file order, so moving one shifts all that follow. The effect's y is
    // subtracted from 0 instead of negated, because negating 0 gives -0, which has other bytes
    // than 0.
    return {id,
            looks.fileName(),
            looks.sheetList(),
            enemySound(baker, enemy),
            baker.rows("loot").idOf(enemy, "loot"),
            enemy.integer("hp", kAtLeastOne),
            enemy.integer("score", 100, kNotNegative),
            enemy.number("scale", 1, kPositive),
            enemy.flag("turns"),
            commasOf(enemy.flag("hp_bar"), second.flag("hp_bar"), -enemy.number("hp_bar_y", -50.0)),
            kLethalDamage,
            contactDamage(enemy, looks, 0),
            enemy.integer("blast_damage", kNone, kNotNegative),
            enemy.flag("dies_ramming", true),
            fires != kWaiting,
            fires != kMoving,
            enemy.number("reload", 2, kSeconds),
            special.effectAt.x,
            0 - special.effectAt.y,
            Short{enemy.integer("salvos", kNone, kAtLeastOne)},
            enemyGuns(baker, enemy),
            enemyGuns(baker, second),
            explosionOf(baker, enemy, "explosion"),
            Byte{special.type},
            special.text,
            kAttackTypes[enemy.choice("role", {"plane", "turret", "blast_proof", "invulnerable"})],
            commas(riders)};
}

double bossY(double depth)
{
    // Depth counts down from the top: 0 gives 960, and the full height of the tallest view gives
    // 0.
    return kBossFieldHeight * (1 - depth / kTallestView);
}

std::string wayPoints(const Row& form, double depth)
{
    std::vector<std::string> points;
    for (const Value& source : form.items("waypoints")) {
        // Sources give x from the middle of the view and y as a depth. The file wants x from the
        // left edge and y counted upward, so x 0 becomes half the view's width.
        const Offset point = Offset::of(source);
        if (std::abs(point.x) > kHalfViewWidth || point.y < kBossDepth.lowest || point.y > kBossDepth.highest)
            source.fail("the boss could not be shot at [" + commasOf(point.x, point.y) + "]");
        points.push_back(commasOf(whole(kHalfViewWidth + point.x), whole(bossY(point.y))));
    }
    // A form without waypoints gets a single one, in the middle at its own depth, so the text is
    // never empty.
    return points.empty() ? commasOf(kHalfViewWidth, whole(bossY(depth))) : joined(points, ";");
}

// A form's 32 gun slots, and the attacks that name them.
struct Armament {
    // Fills both lists. The slots always end up 32 long, and the attacks refer to them by index,
    // so the order of the slots must not change afterwards.
    Armament(TableBaker& baker, const Row& form);

    std::vector<std::string> slots;
    std::vector<std::string> attacks;
};

Armament::Armament(TableBaker& baker, const Row& form)
{
    // A pair puts two slots under one name. If "wing" is a pair and comes before "nose", they hold
    // 0, 1 and 2, and a resting attack with animation 0 that names nose and then wing reads
    // "0,0,2,0,1".
    std::map<std::string, std::vector<double>> slotsByName;
    for (const Value& source : form["guns"].asTable()) {
        const Row gun(source);
        for (const std::string& text : gunTexts(baker, gun, gun.parts("runs"))) {
            slotsByName[gun.name()].push_back(slots.size());
            slots.push_back(text);
        }
        // Has to come before the resize, which would cut off surplus guns silently while attacks
        // still named their slots.
        gun.require(slots.size() <= kBossGunSlots, "a form has room for 32 guns, a pair counting as two");
    }
    slots.resize(kBossGunSlots);

    form.require(!form.items("attacks").empty(), "a boss needs 'attacks'");
    for (const Value& source : form.items("attacks")) {
        const Row attack(source);
        std::string text = commasOf(attack.flag("moving"), attack.integer("anim", 0, kNotNegative));
        attack.require(!attack.items("guns").empty(), "an attack needs 'guns'");
        for (const Value& name : attack.items("guns")) {
            if (!slotsByName.contains(name.asText()))
                name.fail("this form has no gun '" + name.asText() + "'");
            text += "," + commas(slotsByName[name.asText()]);
        }
        attacks.push_back(text);
    }
}

// What the game takes from one form for the whole boss is read from `boss`, so that the forms agree.
Cells bossCells(TableBaker& baker, const Row& boss, const Row& form, int index, int formIndex)
{
    // Each form has a block of eight animations in the same file. The first form enters with 5 and
    // dies with 7; the second fights with 8, enters with 13 and dies with 15.
    enum FormAnimation { kFighting = 0, kEntering = 5, kDying = 7, kPerForm = 8 };
    const Looks looks(baker.catalogue(), boss["anim"], "enemy/");
    looks.need(kPerForm * formIndex + kEntering, "entering");
    looks.need(kPerForm * formIndex + kDying, "dying");

    const double depth = form.number("depth", 200, kBossDepth);
    const Armament armament(baker, form);
    const Offset previewAt = boss.offset("preview_at", {0, -38}); // clear of the texts below
    std::vector<double> loot;
    for (const Value& name : form.items("loot"))
        loot.push_back(baker.rows("loot")[name].id);
    // The limits apply to the speeds per second as written; the change to a speed per frame comes
    // after the check.
    std::vector<double> speeds = form.numbers("speeds", {90}, kBossSpeeds);
    for (double& speed : speeds)
        speed = perFrame(speed);

    Cells cells{index,
                boss.text("name"),
                looks.fileName(),
                looks.sheetList(),
                bossY(depth),
                "",
                commas(loot),
                explosionOf(baker, form, "explosion"),
                0.0,
                0.0,
                form.number("bomb_share", 0.1, {0, 1}),
                form.integer("hp", kAtLeastOne),
                form.integer("score", 10000, kNotNegative),
                boss.number("scale", 1, kPositive),
                kLethalDamage,
                contactDamage(form, looks, kPerForm * formIndex + kFighting),
                wayPoints(form, depth),
                commas(form.numbers("rests", {1}, kSeconds)),
                commas(speeds),
                commas(form.numbers("reloads", {1}, kSeconds)),
                boss.number("hue", 0.0),
                joined(armament.attacks, ";"),
                commasOf(boss.number("preview_scale", 0.6, kPositive), previewAt.x, -previewAt.y),
                boss.text("intro")};
    // Each slot is a cell of its own, and the unused ones are empty texts, so that all boss rows
    // have the same number of cells.
    cells.insert(cells.end(), armament.slots.begin(), armament.slots.end());
    return cells;
}

int bossType(const Row& boss)
{
    // The file's numbers run against the order of the choices: large is choice 0 but type 2.
    return boss.choice("size", {"large", "mid"}) == 0 ? kLargeBossType : kMidBossType;
}

} // namespace

BossKey bossKeyOf(TableBaker& baker, int bossId)
{
    // A boss is found by its type and by its place among the bosses of that type, not by its id.
    // With a large, a mid and another large boss in that order, the indices are 0, 0 and 1. The id
    // must belong to a boss.
    RowSet& bosses = baker.rows("boss");
    BossKey key{bossType(bosses.findId(bossId)->row), 0};
    for (const RowSet::Entry& other : bosses.entries()) {
        if (other.id == bossId)
            break;
        key.index += bossType(other.row) == key.type;
    }
    return key;
}

void bakeEnemies(TableBaker& baker)
{
    baker.bakeIndexed("enemy", kStageFolder + "enemy_data.xd",
                      [&](const Row& enemy, int id) { return enemyCells(baker, enemy, id); });
}

void bakeBosses(TableBaker& baker)
{
    // Both tables are asked for before any boss is read, so both files exist even if one size has
    // no boss.
    TableWriter& mid = baker.table(kStageFolder + "boss-mid_data.xd");
    TableWriter& large = baker.table(kStageFolder + "boss-lar_data.xd");
    baker.forEach("boss", [&](const Row& boss, int id) {
        const BossKey key = bossKeyOf(baker, id);
        TableWriter& table = key.type == kMidBossType ? mid : large;
        // The two forms share a key, and rows of one key stay in the order of adding, so the first
        // form has to be added first.
        table.add(key.index, bossCells(baker, boss, boss, key.index, 0));
        if (boss.has("form2"))
            table.add(key.index, bossCells(baker, boss, Row(boss["form2"], &boss), key.index, 1));
    });
}

} // namespace bake
