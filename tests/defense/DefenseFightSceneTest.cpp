#include "defense/DefenseFightScene.h"
#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "battle/entities/player/WeaponBullet.h"
#include "battle/scene/Entities.h"
#include "engine/core/Log.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserEntity.h"
#include "support/BattleFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using entities::positionOf;

namespace {

class Defense : public ScratchGameFixture {
protected:
    void SetUp() override
    {
        ScratchGameFixture::SetUp();
        // A stage that is played again tells no story.
        HeronData::sharedData()->userEntity()->curActivateMaxStage = 1;
        stock(kItemBomb) = 7;
        stepUntil([] { return SceneManager::getInstance()->getGameStateId() != kStateLaunch; });
        Utilities::getInstance()->showLoadingAnim(kStateDefense);
        ASSERT_TRUE(stepUntil([] { return battle() && battle()->getState() == kBattleStateFight; }, 1200));
        ASSERT_TRUE(stepUntil([] { return !battle()->getPlane()->isAutoPilot(); }));
    }
};

class DefenseRules : public BattleFixture {
protected:
    DefenseRules() { stateId = kStateDefense; }
};

} // namespace

TEST_F(Defense, ThePlaneKeepsItsPlaceAndFiresWhereItFaces)
{
    const Point place = positionOf(*battle()->getPlane());
    for (const Point way : {Point(150, 150), Point(-150, 150), Point(200, 0)}) {
        touchDown({240, 500});
        touchMove(place + way);
        battle()->field().clearPlaneBullets(false);
        step();
        ASSERT_TRUE(stepUntil([] { return !battle()->field().weaponBullets().empty(); }, 60));
        const Ref<WeaponBullet> shot = battle()->field().weaponBullets().back();
        const Point from = positionOf(*shot);
        step(3);
        const Point flight = positionOf(*shot) - from;
        touchUp(place + way);

        EXPECT_LT((flight / flight.length() - way / way.length()).length(), 0.15f) << way.x << ", " << way.y;
        EXPECT_EQ(positionOf(*battle()->getPlane()), place);
    }
}

TEST_F(Defense, QuittingAsksNoQuestionAndLeavesTheStockAsItWas)
{
    enterBackground();
    enterForeground();
    ASSERT_EQ(battle()->getState(), kBattleStatePause);
    step(15);
    tap({240, 457});

    EXPECT_EQ(SceneManager::getInstance()->getGameStateId(), kStateHangar);
    EXPECT_EQ(stock(kItemBomb), 7);
}

TEST_F(Defense, APackIsSoldWithoutAnalytics)
{
    pressBack();
    step(15);
    tap({240, 607});
    step(15);
    ASSERT_EQ(battle()->getState(), kBattleStateBuyBomb);
    setPayments(Payments::Accept);
    takeHostCalls();
    tap({240, 369});

    EXPECT_TRUE(stepUntil([] { return stock(kItemBomb) > 7; }, 60));
    step(15);
    EXPECT_THAT(takeHostCalls(), testing::ElementsAre("pay 6"));
}

TEST_F(DefenseRules, TheBombDealsThirteenWeakerWaves)
{
    addRow({addWave(addEnemyRow(), {100, 600})});
    beginFight();
    int waves = 0;
    setLogSink([&](const std::string& line) { waves += line.starts_with("bombInterval"); });
    stock(kItemBomb) = 1;
    battle()->showBomb();
    ASSERT_TRUE(stepUntil([&] { return waves == 1; }));
    EXPECT_EQ(enemy(0)->getHp(), 100 - (100 / 12 + 1));
    EXPECT_TRUE(stepUntil([] { return !battle()->isBombActive(); }));
    setLogSink([](const std::string&) {});
    EXPECT_EQ(waves, 13);
}

TEST_F(DefenseRules, TheScriptStandsStillWhileThePlaneIsOutOfView)
{
    constexpr int kRowFrames = 200;
    addRow({addWave(addEnemyRow(), {100, 600})}, kRowFrames);
    begin();
    ASSERT_TRUE(plane().isInView());
    int framesAway = 0;
    const int frames = framesUntil([&] {
        if (framesAway == 0)
            plane().born();
        framesAway += !plane().isInView();
        return !field().enemies().empty();
    });
    EXPECT_GT(framesAway, 10);
    EXPECT_NEAR(frames - framesAway, kRowFrames, 1);
}
