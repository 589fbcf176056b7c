/*
 * Takes battle tables from their written form to the records the game holds, and checks both ends:
 * that good tables arrive with the right numbers and that bad ones are refused with file and line.
 * The examples of the guide form the common ground, and each test adds one file of its own to
 * them. Baking collects errors and writes the tables into a resource folder; loading then points
 * the game at that folder and fills its shared store. Tests of refusals stop after baking and look
 * only at the errors.
 */
#include "bake/core/Plan.h"
#include "bake/tables/battle/Schemas.h"
#include "engine/io/Files.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/items/NItemData.h"
#include "gamedata/records/effects/LootData.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/enemy/BulletData.h"
#include "gamedata/records/enemy/EnemyData.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "gamedata/records/stage/DialogueData.h"
#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/records/stage/EnemyWave.h"
#include "gamedata/records/stage/StageInfoData.h"
#include "gamedata/tables/GameData.h"
#include "services/io/TableFile.h"
#include "support/GameFixture.h"

#include <filesystem>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Bakes the examples of docs/content.md and one more file, and reads the result with the game's own readers.
class BattleSchemas : public SceneFixture {
protected:
    std::vector<std::string> bakeWith(const std::string& extra, const std::string& folder = "stages/02")
    {
        // A test may bake many times, so the content of the last call has to go, or its extra file
        // would still take part.
        std::filesystem::remove_all(root() + "content");
        writeExamples();
        bake::writeFile(root() + "content/" + folder + "/extra.toml", extra);

        bake::Plan plan(root() + "content", root() + "cache");
        // The catalogue is handed over instead of being made from art, so tables can name
        // pictures, sounds and animations that no one has drawn. It must be in place before the
        // tables are baked, as their names are checked against it.
        plan.catalogue() = catalogue();
        bake::TableBaker baker(plan);
        bake::bakeBattleTables(baker);
        baker.finish();
        // The jobs are read after finish and written even if there are errors; the caller decides
        // what errors mean.
        for (const auto& [path, job] : plan.jobs())
            bake::writeFile(root() + "resources/" + path, job.make());
        return plan.errors();
    }

    GameData* load(const std::string& extra = "", const std::string& folder = "stages/02")
    {
        EXPECT_THAT(bakeWith(extra, folder), IsEmpty());
        HeronData::sharedData();
        // The game needs its cfg folder beside the baked tables. It is found through the current
        // resource root, so the copy has to come before the root is changed. Files that the bake
        // has already written are kept.
        std::filesystem::copy(engine::Files::fullPath("cfg"), root() + "resources/cfg",
                              std::filesystem::copy_options::skip_existing |
                                  std::filesystem::copy_options::recursive);
        engine::Files::setResourceRoot(root() + "resources");
        NItemData::loadData();
        GameData* store = GameData::sharedGameData();
        store->init();
        store->loadStageData(0, 0);
        // A baked file that the game cannot read would appear here, before a test looks at its
        // rows.
        EXPECT_THAT(store->unusableFiles(), IsEmpty());
        return store;
    }

private:
    static std::string root() { return engine::Files::writableFolder(); }

    static void writeExamples()
    {
        constexpr std::string_view kOpening = "```toml\n# ";
        const std::string guide = bake::readFile(SOURCE_FOLDER "/docs/content.md");
        const size_t end = guide.find("\n## ", guide.find("\n## Tables") + 1);
        // An example is a toml block whose first line is a comment with its path. The rest of that
        // line names the file, and the text up to the closing fence fills it. The search ends at
        // the next heading of the same level; with no such heading, both positions become npos and
        // the loop ends as well.
        for (size_t at = guide.find("\n## Tables"); (at = guide.find(kOpening, at)) < end;) {
            at += kOpening.size();
            const size_t body = guide.find('\n', at);
            bake::writeFile(root() + guide.substr(at, body - at),
                            guide.substr(body, guide.find("```", at) - body));
        }
    }

    static bake::Catalogue catalogue()
    {
        bake::Catalogue catalogue;
        catalogue.pictures = {"map/sea.jpg", "map/cloud.png", "gameUI/effect/head-01.png",
                              "particle/pack/plane.png"};
        catalogue.soundIds = {{"voice_pilot", 201}};
        catalogue.particleDurations = {{"particle/spark.plist", 0.2}};
        catalogue.particleTextures = {{"particle/spark.plist", "particle/glow.png"}};

        std::vector<bake::AnimationInfo> animations;
        for (int id = 0; id < 24; ++id)
            animations.push_back({"a" + std::to_string(id), id, 10, {5}, true, true});
        // Ids 1 to 6 get names that tables can use, so crystal is animation 5 in each file. The
        // others keep names such as a7.
        int id = 1;
        for (const char* name : {"red", "blue", "weapon", "wingman", "crystal", "energy"})
            animations[id++].name = name;
        for (const std::string file :
             {"enemy/scout", "enemy/warden", "bullet/orbs", "bullet/bolts", "bullet/muzzle", "item/pickups",
              "effect/fireball", "plane/heron", "plane/drone"})
            catalogue.animationFiles[file + ".am"] = {{}, {file + ".png"}, animations};

        // The sound files already have their own copies of the list, so these changes reach only
        // the two faulty ones: animation 0 loses its body box and animation 9 its event.
        animations[0].hasBodyBox = false;
        animations[9].events.clear();
        for (const std::string file : {"enemy/faulty", "plane/faulty"})
            catalogue.animationFiles[file + ".am"] = {{}, {file + ".png"}, animations};
        return catalogue;
    }
};

TEST_F(BattleSchemas, TheGuidesStageReachesTheGame)
{
    // The expected numbers below come from the examples in the guide, so an edit there has to be
    // followed here.
    GameData* store = load();
    ASSERT_EQ(store->stageInfos.size(), 12u);
    const Table<EnemyAction> script =
        store->createStageData((store->stageInfos[0]->scriptName + ".xd").c_str());
    ASSERT_EQ(script.size(), 3u);
    EXPECT_EQ(script[1]->norIdLists.size(), 2u);
    EXPECT_THAT(script[2]->dialogues, ElementsAre(FieldsAre(1, 1, 0, 0)));
    EXPECT_THAT(std::pair(script[2]->mapSpeed, script[2]->mapFrames), FieldsAre(3, 120));
    EXPECT_EQ(store->dialogueConts[store->dialogueDatas[1]->lineIds[0]]->voiceId, 201);

    const Table<EnemyWave>& escort = *store->getEnemyWave(script[0]->norIdLists[0][1]);
    ASSERT_EQ(escort.size(), 7u);
    EXPECT_EQ(escort[0]->startDelayFrames, 180);
    EXPECT_THAT(std::tuple(escort[2]->startX, escort[3]->startX, escort[3]->startY),
                FieldsAre(-110, 110, 954));
    EXPECT_EQ(escort[6]->intervalFrames, 60);
    const TrackGroup::Leg& descent = escort[6]->trackGroups[0]->legs[0];
    // The track id is left open because the next check follows it. The fraction needs a tolerance,
    // as 1 / 90 has no exact binary form.
    EXPECT_THAT(descent, FieldsAre(testing::_, FloatNear(1 / 90.0, 1e-6), 5));
    EXPECT_THAT(store->trackDatas[descent.trackId]->points[3], FieldsAre(0, 854 - 260));

    const EnemyData* gunship = store->getEnemyData(escort[6]->enemyDataId);
    EXPECT_THAT(std::tuple(gunship->hp, gunship->lootId, gunship->animFile),
                FieldsAre(900, 0, "enemy/scout.am"));
    const EnemyAttackPointData* twin = gunship->attackPointsOf(0).row(1);
    ASSERT_TRUE(twin);
    // An attack point stores its damage as a multiple of the enemy's attack, so only the product
    // can be compared with the 100 of the table.
    EXPECT_THAT(std::tuple(twin->posX, twin->posY, twin->attackRate * gunship->attack),
                FieldsAre(-20, -30, 100));

    const Table<BossData>& warden = *store->getBossLarDatas(script[2]->norIdLists[0][0]);
    ASSERT_EQ(warden.size(), 2u);
    EXPECT_THAT(std::pair(warden[0]->hp, warden[1]->hp), FieldsAre(20000, 30000));
    EXPECT_THAT(warden[1]->attackActions[1]->attackPointIds, ElementsAre(0, 1, 2));
    EXPECT_THAT(warden[1]->wayPoints[0], FieldsAre(120, 758));

    ASSERT_EQ(store->lootDatas.size(), 28u);
    // The last end loot leads by its id to the crystal. Of the two fives below, the first is the
    // animation id from the catalogue and the second the loot's value.
    const LootData* crystal = store->lootDatas[store->lootEndDatas.back()->lootId];
    EXPECT_THAT(std::tuple(crystal->lootKind, crystal->animFile, crystal->animId, crystal->lootValue,
                           crystal->crystalSize),
                FieldsAre(LootData::Kind::SizedFallingCrystal, "item/pickups.am", 5, 5, 1));
    EXPECT_EQ(store->getBlastGroupDatas(15).size(), 1u);

    NEngineData plane;
    // The record is reset before each load, so nothing is carried over from one row to the next,
    // and the last row read is the one that remains.
    EXPECT_TRUE(readTableFile("data/plane_data.xd",
                              [&](auto* reader, int version) { (plane = {}).load(reader, version); }));
    NWingmanData wingmen;
    EXPECT_TRUE(readTableFile("data/wingman_data.xd",
                              [&](auto* reader, int version) { (wingmen = {}).load(reader, version); }));
    EXPECT_THAT(std::tuple(wingmen.wingmanId, wingmen.grade, wingmen.offsets[3].x, wingmen.offsets[3].y),
                FieldsAre(plane.wingmanId, 2, 90, -45));
    const WeaponBulletData* bolt =
        store->weaponBulletDatas[store->getWeaponBulletIndex(plane.mainWeaponId, 3)->weaponBulletIds[0]];
    // The share is multiplied by 100 and cut to an int, so that it is compared as a whole number.
    EXPECT_THAT(
        std::tuple(bolt->speed, bolt->shotInterval, bolt->pierceInterval, int(bolt->attackPercent * 100)),
        FieldsAre(15, 5, -1, 20));
}

// One pattern as it is written between the braces, with the gun type and the parameter list that
// it must turn into.
struct PatternCase {
    const char* fields;
    int type;
    std::vector<int> parameters;
};

// Writes one row per case, with ids that count up from 100. The first bullet becomes p100 = { id =
// 100, like = 'pellet', pattern = { aim = 'once' } }.
std::string rowsOf(const std::string& kind, const std::string& base, const std::vector<PatternCase>& cases)
{
    std::string rows = "[" + kind + "]\n";
    for (int id = 100; const PatternCase& each : cases) {
        const std::string number = std::to_string(id++);
        rows +=
            "p" + number + " = { id = " + number + ", " + base + ", pattern = { " + each.fields + " } }\n";
    }
    return rows;
}

// Finds the rows again by counting from 100 in the order of the cases, so the start must agree
// with rowsOf. A row that is not found ends the check, since the lines after it would read through
// null.
template <class T>
void expectPatterns(const Table<T>& rows, const std::vector<PatternCase>& cases)
{
    for (int id = 100; const PatternCase& each : cases) {
        const T* row = rows.row(id++);
        ASSERT_TRUE(row);
        EXPECT_EQ(int(row->shootType), each.type) << each.fields;
        EXPECT_EQ(row->shootParams, each.parameters) << each.fields;
    }
}

TEST_F(BattleSchemas, PatternsBecomeTheGunsParameters)
{
    // Straight down is -90 and angles are added to it: a fan of three with gap 20 and angle 10 is
    // centred on -80 and runs from -100 to -60. An aimed pattern counts from the target instead,
    // hence -20 to 20. A ring of four starts at -90 and ends three quarters later at 180. Speeds
    // per second become speeds per frame, so 60 turns into 1, and 180 downwards into -3.
    const std::vector<PatternCase> bullets = {
        {"aim = 'once'", 1, {1}},
        {"type = 'fan', count = 3, gap = 20, angle = 10", 2, {3, -100, -60, 0}},
        {"type = 'fan', count = 3, gap = 20, aim = 'each'", 11, {3, -20, 20, 0, 0}},
        {"type = 'ring', count = 4, turn = 5", 3, {4, -90, 180, 5}},
        {"type = 'sweep', from = -30, to = 30, step = 10", 4, {-120, -60, 10}},
        {"type = 'sweep', from = -30, to = 30, step = 10, aim = 'once'", 16, {-30, 30, 10}},
        {"type = 'two_speed_fan', count = 3, gap = 10, odd_speed = 1.5", 6, {3, -100, -80, 50}},
        {"type = 'velocity_ramp', velocity = [60, 180], change = [-30, 0]", 7, {1, -50, -3, 0}},
        {"type = 'cross', diagonal = true, twist = 6", 8, {10, 1, 1}},
        {"type = 'centred_fan', count = 2, gap = 30, aim = 'once'", 14, {2, -15, 15, 1}},
        {"type = 'sweeping_fan', count = 2, gap = 40, from = -10, to = 10, step = 2",
         17,
         {2, -110, -70, -10, 10, 2}},
        {"type = 'laser', phases = [{ anim = 3, times = 2 }, { anim = 4 }]", 21, {3, 2, 4, 1}},
    };
    // Shots go up, so their centre is 90 and the angle is taken off: 90 - 10 = 80, with 15 to each
    // side. Half a second of hovering is 30 frames. A flight time becomes thousandths of the way
    // per frame: 1000 / 60 gives 17 for one second, and 1000 / 30 gives 33 for half a second.
    // Points of a curve change the sign of both coordinates, and the start at 0, 0 is put in
    // front.
    const std::vector<PatternCase> shots = {
        {"type = 'fan', count = 3, gap = 15, angle = 10", 2, {3, 65, 95, 0}},
        {"type = 'laser', scroll = 600", 12, {1, 10}},
        {"type = 'homing_hover_pair', hover_to = [40, 10], hover_seconds = 0.5, seconds = 1",
         16,
         {30, 40, -10, 17}},
        {"type = 'curve', curve = [[50, 0], [50, -90], [0, -300]], seconds = 0.5",
         17,
         {0, 0, -50, 0, -50, 90, 0, 300, 33, 1, 0, -1, -1}},
        {"type = 'aimed_chain', links = 2, tail = 3", 19, {2, 50, 3, -1, 0, -1, -1}},
        {"type = 'splitting_pair', hover_to = [9, 0], hover_seconds = 0.1, split_after = 1, explosion = "
         "'small', "
         "into = 'bolt'",
         20,
         {6, 9, 0, 60, 1, 1, 1}},
    };
    GameData* store =
        load(rowsOf("bullet", "like = 'pellet'", bullets) + rowsOf("shot", "like = 'bolt'", shots));
    expectPatterns(store->bulletDatas, bullets);
    expectPatterns(store->weaponBulletDatas, shots);
    // The last row is the splitting pair, the only one of these shots that names an explosion.
    EXPECT_TRUE(store->weaponBulletDatas.back()->isBomb);
}

TEST_F(BattleSchemas, AStagesNameHidesASharedOneOnlyThere)
{
    GameData* store =
        load("[enemy.scout]\nanim = 'scout'\nhp = 7\n"
             "[wave.opening]\nid = 50\nenemy = 'scout'\npath = [{ leave = 'down', speed = 99 }]");
    // Wave 50 stands in the stage's own file and finds the scout with 7 hp there. Wave 0 comes
    // from the examples and must keep the scout with 60.
    EXPECT_EQ(store->getEnemyData(store->getEnemyWave(50)->front()->enemyDataId)->hp, 7);
    EXPECT_EQ(store->getEnemyData(store->getEnemyWave(0)->front()->enemyDataId)->hp, 60);
}

TEST_F(BattleSchemas, RefusesWhatWouldBreakAFight)
{
    const std::string wave = "[wave.w]\nenemy = 'scout'\n";
    const std::string stage = "[stage]\nintro = ''\nbackground = { images = ['sea.jpg'], speed = 9 }\n"
                              "shower = { loot = 'crystal' }\n[[stage.step]]\n";
    const std::string dialogueOfFifth = "waves = ['w']\ndialogues = [{ dialogue = 'contact', enemy = 5 }]\n";
    // Two pairs make four enemies, one too few for a dialogue that is tied to the fifth.
    const std::string twoPairs = "count = 2\npair = true\npath = [{ leave = 'up', speed = 9 }]";
    // Each complaint starts with its line in the extra file. Paths are relative to a start 60
    // above the screen, so moving by 300 ends at 240 and moving by 70 ends at 10. Both are in
    // view, where an enemy may neither vanish nor, so near the edge, stay.
    const std::pair<std::string, std::string> cases[] = {
        {"[enemy.e]\nlike = 'scout'\nhit_points = 3", "3: unknown field 'hit_points'"},
        {"[enemies.e]\nhp = 3", "1: unknown field 'enemies'"},
        {"[enemy.e]\nlike = 'scout'\nloot = 'gold'", "3: there is no loot 'gold'"},
        {"[enemy.e]\nanim = 'scout'", "1: 'hp' is missing"},
        {"[enemy.e]\nanim = 'scout'\nhp = 1\nlike = 'e'", "4: 'e' ends up being like itself"},
        {"[enemy.e]\nlike = 'scout'\nanim = 'ghost'", "3: there is no animation file 'enemy/ghost.am'"},
        {"[enemy.e]\nlike = 'scout'\nanim = 'faulty'", "3: animation 0 of 'enemy/faulty.am' has no body box"},
        {"[bullet.b]\nlike = 'pellet'\nanim = 'orbs:green'", "3: 'bullet/orbs.am' has no animation 'green'"},
        {"[bullet.b]\nlike = 'pellet'\npattern = { type = 'cross', aim = 'each' }",
         "3: this pattern cannot aim"},
        {"[plane.p]\nlike = 'heron'\nid = 1\nanim = 'faulty'",
         "4: animation 9 of 'plane/faulty.am' has no event"},
        {"[plane.p]\nlike = 'heron'\nid = 1\nspeed = 15", "4: 'speed' must be at least 80"},
        {"[plane.p]\nlike = 'heron'\nid = 3", "1: plane 3 needs the particles"},
        {"[background.b]\nspeed = 9\nimages = ['land.jpg']", "3: there is no picture 'map/land.jpg'"},
        {wave + "path = [{ to = [0, 300], seconds = 1 }]", "1: an enemy vanishes in view at [0,240]"},
        {wave + "path = [{ to = [0, 70], seconds = 1, stay = true }]", "1: an enemy stays at [0,10]"},
        {wave + "path = [{ to = [0, 70], seconds = 1, repeat = 'forever' }]", "3: legs that repeat for ever"},
        {"[wave.w]\nenemy = { like = 'scout', role = 'invulnerable' }\n"
         "path = [{ to = [0, 300], seconds = 1, stay = true }]",
         "1: an enemy that cannot be killed must leave"},
        {stage + "boss = 'warden'", "6: there is no boss 'warden'"},
        {stage + "waves = { like = 'w' }\n" + wave + "path = [{ leave = 'up', speed = 9 }]",
         "1: the stage details show a boss"},
        {stage + dialogueOfFifth + wave + twoPairs, "7: this step releases only 4 enemies"},
    };
    // Other errors may come along with the expected one, so the list need only contain it.
    for (const auto& [source, complaint] : cases)
        EXPECT_THAT(bakeWith(source), testing::Contains(HasSubstr("stages/02/extra.toml:" + complaint)))
            << source;
    // With a rider on each of the four scouts there is a fifth enemy, so the same dialogue is
    // accepted.
    const std::string ridden = "[wave.w]\nenemy = { like = 'scout', riders = ['scout'] }\n";
    EXPECT_THAT(bakeWith(stage + dialogueOfFifth + ridden + twoPairs),
                testing::Not(testing::Contains(HasSubstr("releases only"))));

    // The shared tables lie in this folder, so a name used twice is an error here and does not
    // hide the other, as it would from a stage folder. The new loot draws no complaint.
    EXPECT_THAT(bakeWith("[loot.l]\nlike = 'crystal'\n[explosion.small]\nanim = 'fireball'", "tables"),
                ElementsAre(HasSubstr("extra.toml:3: there is already a")));
}

} // namespace
