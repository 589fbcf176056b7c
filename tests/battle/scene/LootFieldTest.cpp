/*
 * Checks how loot enters the field, how the plane draws it in and what each kind grants. Loot
 * comes from a killed enemy whose row names a loot row, or from an end drop with its own
 * coordinates, and both land in the battle's loot field. The tests write the table rows before the
 * drop that uses them, then step the game and compare stock, fight counters and item counts.
 */
#include "battle/scene/LootField.h"

#include "battle/entities/effects/LootItem.h"
#include "battle/scene/stage/StageEnd.h"
#include "gamedata/records/player/IntensifyData.h"
#include "support/BattleFixture.h"

#include <algorithm>

using namespace engine;

namespace {

using Kind = LootData::Kind;

class Loot : public BattleFixture {
protected:
    static LootField& loot() { return battle()->loot(); }
    static int armedCount()
    {
        return static_cast<int>(
            std::ranges::count_if(loot().items(), [](LootItem* item) { return item->isInUse(); }));
    }
    // Answers the wave's id for addRow. Listing the same id twice in one row gives two enemies
    // with the same loot.
    int addCarrier(const LootData* carried)
    {
        EnemyData* row = addEnemyRow();
        row->lootId = carried->lootRowId;
        return addWave(row, {240, 500});
    }
    // At that distance to the right of the plane.
    static void dropNearPlane(const LootData* row, float distance)
    {
        LootEndData* drop = LootEndData::create();
        drop->lootId = row->lootRowId;
        drop->dropX = distance;
        // End drops count their height from 854 up, so a plane at 200 needs a dropY of -654 to
        // have the loot level with it.
        drop->dropY = plane().getBodyY() - 854;
        loot().generateEndLoot(*drop);
    }
};

TEST_F(Loot, AKillDropsItsCrystalsAtThePlanesRateAndTheyFlyToThePlane)
{
    // Five crystals at a rate of 1.5 make 7.5, which is cut to 7 items. Each is worth 3, so the
    // plane gathers 21.
    tables().intensifyDatas.row(0)->crystalRates[0] = 1.5f;
    addRow({addCarrier(addLootRow(Kind::FallingCrystal, 5, 3))});
    beginEndlessFight();
    const long long before = stock(kItemCrystal);
    EXPECT_EQ(armedCount(), 0);

    battle()->hurtEnemy(enemy(0), 100);
    EXPECT_EQ(armedCount(), 7);
    EXPECT_EQ(loot().items().size(), 7u);
    EXPECT_TRUE(stepUntil([] { return loot().items().empty(); }));
    EXPECT_EQ(fight().crystals, 21);
    EXPECT_EQ(stock(kItemCrystal), before + 21);
}

TEST_F(Loot, EnemiesDropSuppliesOnlyInTheFirstPlayOfTheFirstStage)
{
    const int carrier = addCarrier(addLootRow(Kind::Bomb));
    addRow({carrier, carrier});
    beginFight();
    step();
    battle()->hurtEnemy(enemy(0), 100);
    EXPECT_EQ(armedCount(), 1);
    // Makes the running fight count as a replay. No step lies between the two kills, so the first
    // bomb is still on the field and the count of 1 is its own.
    fight().startMaxStage = 1;
    battle()->hurtEnemy(enemy(1), 100);
    EXPECT_EQ(armedCount(), 1);
}

TEST_F(Loot, EachKindGrantsItsOwnButArmamentNotAfterABoss)
{
    beginEndlessFight();
    stock(kItemBomb) = 0;
    const auto pickUpOneOfEach = [&] {
        for (const Kind kind : {Kind::Weapon, Kind::Wingman, Kind::Bomb, Kind::Shield, Kind::BossLoot})
            dropNearPlane(addLootRow(kind), 0);
        step();
    };
    pickUpOneOfEach();
    const size_t wingmen = plane().getWingmen().size();
    EXPECT_GT(wingmen, 0u);
    // From here the second round runs as after a boss: bombs stay at the one already granted,
    // while boss loot reaches 2.
    fight().isBossKilled = true;
    pickUpOneOfEach();
    EXPECT_EQ(plane().getWeaponGrade(), 1);
    EXPECT_EQ(stock(kItemBomb), 1);
    EXPECT_EQ(stock(kItemShield), 2);
    EXPECT_EQ(GS_Game::getBossLootNum(), 2);

    // Grade 1 plus 2 gives 3, the top grade, and the next upgrade passes it into energy mode. The
    // boss still counts as killed, so a direct call grants weapons even then.
    loot().planeGetLootItem(*addLootRow(Kind::Weapon, 1, 2));
    EXPECT_FALSE(fight().isEnergy);
    loot().planeGetLootItem(*addLootRow(Kind::Weapon));
    EXPECT_TRUE(fight().isEnergy);
}

// A supply's range is 120 points, which makes a reach of 53.7, or 169.7 during a transformation.
TEST_F(Loot, ThePullReachesFurtherDuringATransformation)
{
    beginEndlessFight();
    stock(kItemBomb) = 0;
    const LootData* bomb = addLootRow(Kind::Bomb);
    // 50 lies within the normal reach, 60 only within the wider one and 180 outside both, so the
    // stock goes from 0 to 1 to 2 and the third bomb stays out.
    for (const float distance : {50.0f, 60.0f, 180.0f})
        dropNearPlane(bomb, distance);
    step(25);
    EXPECT_EQ(stock(kItemBomb), 0);
    step(60);
    EXPECT_EQ(stock(kItemBomb), 1);
    GS_Game::setShowTrans(true);
    step(60);
    EXPECT_EQ(stock(kItemBomb), 2);
}

class Shower : public Loot, public testing::WithParamInterface<bool> {};

TEST_P(Shower, GroupsDropAtTheirLastRowsFrameAndOnlyTheMagnetCatchesFarOnes)
{
    const bool hasMagnet = GetParam();
    const int crystal = addLootRow(Kind::FallingCrystal)->lootRowId;
    for (const auto& [group, dropFrame, x] : {std::tuple(0, 5, 0), {0, 20, 220}, {1, 40, 220}}) {
        LootEndData* row = tables().lootEndDatas.emplace_back(LootEndData::create());
        row->showerGroup = group;
        row->dropFrame = dropFrame;
        row->lootId = crystal;
        row->dropX = x;
        row->dropSpeed = 8;
    }
    addRow({}, 60);
    beginFight();
    if (hasMagnet)
        battle()->switchMagnetOn();

    stepUntil([] { return battle()->stageEnd().hasStarted(); });
    // Group 0 is complete at frame 20, which is 19 steps after the start is seen, and group 1
    // follows 20 frames later at frame 40.
    EXPECT_EQ(framesUntil([] { return armedCount() == 2; }), 19);
    EXPECT_EQ(framesUntil([] { return armedCount() == 3; }), 20);
    EXPECT_EQ(framesUntil([] { return battle()->getState() == kBattleStateStageOver; }), 157);
    // The crystal at x 0 reaches the plane either way. The two at 220 are gathered only with the
    // magnet.
    EXPECT_EQ(fight().crystals, hasMagnet ? 3 : 1);
}

INSTANTIATE_TEST_SUITE_P(Loot, Shower, testing::Bool());

} // namespace
