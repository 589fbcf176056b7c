/*
 * Plays whole stages with the fixture's pilot to check that the campaign's difficulty and pay hold
 * together. Stage, plane and level are picked per case, the stage is flown, and the outcome is
 * read from the fight. Between them the cases ask that the campaign can be won, that the first
 * stages earn enough, and that standing still loses.
 */
#include "battle/scene/GS_Game.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/ItemIds.h"
#include "screens/hangar/Strengthening.h"
#include "support/CampaignFixture.h"

namespace {

constexpr int kThirdStage = 2;
constexpr int kBestPlane = kPlaneCount - 1;

class Balance : public CampaignFixture, public testing::WithParamInterface<int> {
protected:
    void expectClearedWithTwentyLives(int stageIndex, int planeId)
    {
        play("give 26 18");
        beginStage(stageIndex, planeId, kMaxPlaneLevel);
        fly();
        play("expect cleared true");
    }
};

TEST_F(Balance, TheFirstThreeStagesPayForTheFirstStrengthening)
{
    int won = 0;
    for (int stage = 0; stage <= kThirdStage; ++stage) {
        beginStage(stage, 0, 0);
        fly();
        play("expect cleared true");
        // Read before the next stage begins, so that each fight's own crystals go into the sum.
        won += client::fight().crystals;
    }
    // The price is optional, and value() throws if the first step has none.
    EXPECT_GE(won, strengthening::stepPrice(0).value());
}

class EveryStage : public Balance {};

TEST_P(EveryStage, FallsToTheBestPlaneAtTheFirstTry)
{
    expectClearedWithTwentyLives(GetParam(), kBestPlane);
}

// Range leaves out its end, so the 1 is needed to include the last stage.
INSTANTIATE_TEST_SUITE_P(Campaign, EveryStage, testing::Range(0, kLastStageIndex + 1));

class EveryStageOnAPoorDevice : public Balance {
protected:
    // GoogleTest builds the fixture before it calls SetUp, so options set here are in place by
    // then.
    EveryStageOnAPoorDevice()
    {
        options.height = 720;
        options.slowDevice = true;
    }
};

TEST_P(EveryStageOnAPoorDevice, FallsToTheFirstPlane)
{
    expectClearedWithTwentyLives(GetParam(), 0);
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryStageOnAPoorDevice, testing::Range(0, kLastStageIndex + 1));

class EveryLesserPlane : public Balance {};

TEST_P(EveryLesserPlane, ClearsTheLastStage)
{
    expectClearedWithTwentyLives(kLastStageIndex, GetParam());
}

// The best plane is left out because EveryStage already flies it through the last stage.
INSTANTIATE_TEST_SUITE_P(Campaign, EveryLesserPlane, testing::Range(0, kBestPlane));

class EveryStageFromTheThird : public Balance {};

TEST_P(EveryStageFromTheThird, DefeatsAPlaneThatNeverMoves)
{
    // There is no call to fly here, so the plane stays where it is; even the highest level must
    // not save it.
    beginStage(GetParam(), 0, kMaxPlaneLevel);
    play("until battle 8 18000");
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryStageFromTheThird, testing::Range(kThirdStage, kLastStageIndex + 1));

} // namespace
