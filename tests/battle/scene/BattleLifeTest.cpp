/*
 * Runs the whole game from the title screen to check how battles begin, follow each other and end,
 * and how touches reach the plane. The first fixture steps the real scenes, either taking up a
 * battle prepared in advance or going through the loading screen with load(). The tests then
 * compare reference counts, live objects and missing files to show what a battle keeps or reads.
 * The steering tests start inside a running fight instead and send touch events straight to it.
 */
#include "app/Utilities.h"
#include "battle/entities/enemy/Boss.h"
#include "engine/io/Files.h"
#include "support/BattleFixture.h"
#include "support/Taps.h"
#include "ui/input/XTouchEvent.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class BattleLife : public ScratchGameFixture {
protected:
    static bool isIn(kBattleState state) { return battle() && battle()->getState() == state; }
    void awaitTitle()
    {
        ASSERT_TRUE(stepUntil([] { return state() == kStateTitle; }));
    }
    void load(int stageIndex, int planeId)
    {
        fight().stageIndex = stageIndex;
        fight().planeId = planeId;
        // The loading screen builds the battle, so stage and plane have to be chosen before it
        // opens.
        Utilities::getInstance()->showLoadingAnim(kStateBattle);
        ASSERT_TRUE(stepUntil([] { return isIn(kBattleStateReady); }, 1000));
    }
};

TEST_F(BattleLife, TheAdvanceBattleWaitsAndStartsWithAFreshPlane)
{
    awaitTitle();
    // Gives the title screen time to prepare a battle in advance.
    step(400);
    const Ref<GS_Game> advance = scenes().getTempFightScene();
    ASSERT_TRUE(advance);
    const Ref<XPlane> stale = advance->getPlane();
    // As the hangar's demonstration does; it leaves one hit point in the store.
    XPlane::create(nullptr);

    fight().initFightData();
    scenes().replaceGameState(kStateBattle, scenes().getTempFightScene());
    step();
    EXPECT_EQ(battle(), advance);
    EXPECT_NE(battle()->getPlane(), stale);
    EXPECT_EQ(battle()->getPlane()->getHp(), 100);
    EXPECT_EQ(framesUntil([] { return isIn(kBattleStateFight); }), 119);
    EXPECT_EQ(framesUntil([] { return !battle()->getPlane()->isPauseShoot(); }), 2);

    scenes().replaceGameState(kStateLaunch);
    step();
    // The test's own Ref is the last owner, so the scenes have let go of the finished battle.
    EXPECT_EQ(advance->referenceCount(), 1);
}

TEST_F(BattleLife, TheAdvanceBattleIsDroppedWhenAnotherComesFirst)
{
    awaitTitle();
    const Ref<GS_Game> advance = scenes().getTempFightScene();
    // No scene is passed, so a new battle is built and the prepared one must be released.
    scenes().replaceGameState(kStateBattle);
    step();
    EXPECT_FALSE(scenes().getTempFightScene());
    EXPECT_EQ(advance->referenceCount(), 1);
    EXPECT_TRUE(stepUntil([] { return isIn(kBattleStateFight); }));
}

TEST_F(BattleLife, BattlesInARowLeaveNothingBehind)
{
    awaitTitle();
    std::vector<int> liveObjects;
    for (int round = 0; round < 3; ++round) {
        load(0, 0);
        step(400);
        // Goes straight from one battle into the next, without a menu in between.
        load(0, 0);
        EXPECT_TRUE(Boss::isCacheBossResource());
        scenes().replaceGameState(kStateLaunch);
        step(30);
        liveObjects.push_back(Object::liveCount());
    }
    // The first round may fill caches that stay, so only the later two rounds are compared.
    EXPECT_EQ(liveObjects[2], liveObjects[1]);
}

class Preloading : public BattleLife, public testing::WithParamInterface<int> {};

// The plane cannot lose, gains every weapon, and finishes off whatever it misses.
TEST_P(Preloading, NoFrameOfAFightReadsAFile)
{
    const int planeId = GetParam();
    awaitTitle();
    user().curActivateMaxStage = kLastStageIndex;
    load(planeId * 2, planeId);
    // From here on a file access fails and is noted in Files::missing(), which is read after the
    // stage is over.
    takeResourcesAway();

    XPlane& plane = *battle()->getPlane();
    // The frame limit ends the loop if the fight gets stuck; the check after it then fails.
    for (int frames = 1; frames < 40'000 && !isIn(kBattleStateStageOver); ++frames) {
        step();
        stock(kItemLife) = 9;
        if (battle()->isDialogueShowing() && frames % 20 == 0)
            tap(taps::kOpenSky);
        if (frames % 200 == 0 && isIn(kBattleStateFight) && plane.isHoldTime()) {
            battle()->planeUpgradeWeapon(1);
            plane.upgradeWingman();
            battle()->clearHostiles();
            battle()->hurtBoss(5000);
        }
    }
    EXPECT_TRUE(isIn(kBattleStateStageOver));
    EXPECT_THAT(Files::missing(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachPlane, Preloading, testing::Range(0, kPlaneCount));

class Steering : public BattleFixture {
protected:
    void touch(int finger, kTouchEventAction action, Point at)
    {
        battle()->handleEvent(XTouchEvent::create(pooled<Touch>(finger, at), action));
    }
    void drag(int finger, Point by)
    {
        constexpr Point kStart{240, 400};
        touch(finger, kTouchBegan, kStart);
        // A move without distance comes first, because the plane takes its offset from the first
        // position it gets. The finger is not lifted, so it stays in charge after the drag.
        touch(finger, kTouchMoved, kStart);
        touch(finger, kTouchMoved, kStart + by);
        step(60);
    }
};

TEST_F(Steering, OneFingerSteersUntilItIsLiftedOrCancelled)
{
    beginEndlessFight();
    drag(1, {50, 0});
    drag(2, {-100, 0});
    EXPECT_NEAR(plane().getPosX(), kPlanePlace.x + 50, 1);
    touch(1, kTouchCancelled, {});
    // With finger 1 gone, finger 2 may steer: 50 - 100 gives -50.
    drag(2, {-100, 0});
    EXPECT_NEAR(plane().getPosX(), kPlanePlace.x - 50, 1);
}

} // namespace
