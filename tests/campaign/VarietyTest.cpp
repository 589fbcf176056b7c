/*
 * Walks the game's data tables from each stage's script and checks that the stages differ and that
 * between them they use the expected kinds of enemy, boss and bullet. Census follows the links in
 * one direction: a stage leads to script rows, these to enemy waves or a boss group, then to guns
 * and at last to bullets. What it meets goes into sets, so reaching a row many times changes
 * nothing, and the test compares the sets only after the last stage has been added. Player weapons
 * are gathered apart, by starting from their grades.
 */
#include "battle/entities/AttackAble.h"
#include "gamedata/profile/ItemIds.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/enemy/BulletData.h"
#include "gamedata/records/enemy/EnemyData.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/records/stage/EnemyWave.h"
#include "gamedata/records/stage/MapData.h"
#include "gamedata/records/stage/StageInfoData.h"
#include "gamedata/tables/GameData.h"
#include "support/CampaignFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using namespace testing;

namespace {

// What the stages' scripts lead to. A row that no script reaches does not count.
struct Census {
    std::set<std::string> intros, grounds, bossNames, bossDrawings, enemyDrawings, traits;
    std::set<BulletData::Pattern> patterns;
    std::set<EnemyData::Special> specials;
    int twoFormBosses = 0;

    GameData& tables = *GameData::sharedGameData();

    // The assertions leave only this method when they fail. The test then goes on to the next
    // stage, with this one's boss and waves uncounted.
    void addStage(const StageInfoData& stage)
    {
        intros.insert(stage.stageIntro);
        const int ground = tables.getMapdatas(stage.mapGroupId).at(0)->groupIndex;
        grounds.insert(tables.mapGroupDatas.at(ground)->imageFiles.at(0));

        const Table<EnemyAction> script = tables.createStageData((stage.scriptName + ".xd").c_str());
        // The single boss row has to be the last one, because the code below reads the last row as
        // a boss and all rows before it as waves.
        ASSERT_EQ(std::ranges::count_if(script, &EnemyAction::isBoss), 1);
        const EnemyAction& last = *script.back();
        ASSERT_TRUE(last.isBoss());
        const bool isLarge = last.actionType == EnemyAction::Type::LargeBoss;
        // In the boss row the first number is a position in one of two boss tables, and the action
        // type decides which. In the other rows the same field holds wave ids.
        addBoss((isLarge ? tables.bossLarGroups : tables.bossMidGroups).at(last.norIdLists.at(0).at(0)));
        for (int step = 0; step < script.count() - 1; ++step) {
            for (const std::vector<int>& waves : script[step]->norIdLists)
                std::ranges::for_each(waves, [this](int id) { addWave(id); });
        }
    }

    void addBoss(const Table<BossData>& forms)
    {
        bossNames.insert(forms.at(0)->bossName);
        bossDrawings.insert(forms.at(0)->imageFiles.at(0));
        // The comparison adds 1 for a boss with exactly two forms and 0 for any other.
        twoFormBosses += forms.size() == 2;
        for (const BossData* form : forms) {
            for (const BossAttackActionData* attack : form->attackActions) {
                // Guns are reached through the attacks that name them, so a gun that no attack of
                // this form uses adds nothing to the census.
                for (const int gun : attack->attackPointIds)
                    std::ranges::for_each(form->attackPoints.at(gun)->runs,
                                          [this](auto& run) { addRun(run); });
            }
        }
    }

    void addWave(int id)
    {
        for (const EnemyWave* line : tables.enemyWaveGroups.at(id)) {
            // The form belongs to the stretch of the track and not to the enemy, so an enemy that
            // changes form on its way is added once with each form's guns.
            for (const TrackGroup* stretch : line->trackGroups)
                addEnemy(*tables.enemyDatas.at(line->enemyDataId), stretch->form);
        }
    }

    void addEnemy(const EnemyData& enemy, int form)
    {
        enemyDrawings.insert(enemy.animName);
        specials.insert(enemy.specialType);
        note("turret", enemy.attackType == kAttackTypeTurret);
        note("sons", !enemy.sonEnemyIds.empty());
        note("second form", form == 1);
        for (const EnemyAttackPointData* gun : enemy.attackPointsOf(form))
            addRun(*gun);
        // Sons are followed recursively and start in form 0. The recursion ends at an enemy
        // without sons, so the rows must not form a loop in which an enemy is its own descendant.
        for (const int son : enemy.sonEnemyIds)
            addEnemy(*tables.enemyDatas.at(son), 0);
    }

    void addRun(const GunRun& run)
    {
        const BulletData& bullet = *tables.bulletDatas.at(run.bulletId);
        patterns.insert(bullet.shootType);
        note("shootable", bullet.hp > 0);
        note("accelerating", bullet.acceleration > 0);
        note("bouncing", bullet.bounceCount > 0);
    }

    void note(const char* trait, bool holds)
    {
        // A trait that never holds stays out of the set, and the exact list at the end of the test
        // then fails.
        if (holds)
            traits.insert(trait);
    }
};

// Starts from the grades and not from the table of shots, so that a shot no grade refers to does
// not count.
std::set<WeaponBulletData::Pattern> playerPatterns(const GameData& tables)
{
    std::set<WeaponBulletData::Pattern> patterns;
    for (const WeaponBulletIndex* grade : tables.weaponBulletIndexes) {
        for (const int shot : grade->weaponBulletIds)
            patterns.insert(tables.weaponBulletDatas.at(shot)->shootType);
    }
    return patterns;
}

using Variety = CampaignFixture;

TEST_F(Variety, TheTwelveStagesDifferAndUseAllThatTheEntitiesCanDo)
{
    constexpr size_t kStages = kLastStageIndex + 1;
    beginStage(0, 0, 0);
    Census census;
    for (const StageInfoData* stage : census.tables.stageInfos) {
        SCOPED_TRACE(stage->scriptName);
        census.addStage(*stage);
    }

    // Each stage inserts one entry into each of these four sets. Two stages with the same intro,
    // ground, boss name or boss drawing would leave the set one short.
    EXPECT_THAT(census.intros, SizeIs(kStages));
    EXPECT_THAT(census.grounds, SizeIs(kStages));
    EXPECT_THAT(census.bossNames, SizeIs(kStages));
    EXPECT_THAT(census.bossDrawings, SizeIs(kStages));
    EXPECT_GE(census.twoFormBosses, 4);
    EXPECT_THAT(census.enemyDrawings, SizeIs(Ge(24u)));
    EXPECT_THAT(census.patterns, SizeIs(22));
    EXPECT_THAT(playerPatterns(census.tables), SizeIs(Ge(12u)));
    using enum EnemyData::Special;
    // Further specials are allowed here, whereas the traits must match their list exactly.
    EXPECT_THAT(census.specials, IsSupersetOf({LaserLink, Homing, CancelsWaiting, SelfDestruct, Effect}));
    EXPECT_THAT(census.traits, UnorderedElementsAre("turret", "sons", "second form", "shootable",
                                                    "accelerating", "bouncing"));
}

} // namespace
