#include "app/SceneManager.h"
#include "battle/scene/GS_Game.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/ItemIds.h"
#include "playtest/Report.h"
#include "screens/hangar/Strengthening.h"
#include "support/CampaignFixture.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace testing;

namespace {

// A player who pays for nothing and touches only what the screens show.
class WholeGame : public CampaignFixture {
protected:
    // That scenario up to its restart: from the logo through three stages to the stage map.
    void playFirstRun()
    {
        std::ifstream scenario(SOURCE_FOLDER "/tests/scenarios/first_run.txt");
        int runs = 0;
        for (std::string line; std::getline(scenario, line) && (runs += line.starts_with("#run")) < 2;)
            play(line);
    }

    void sortie() { play("tap 240 50\n until battle 10 1200"); }

    void declineDiscount()
    {
        if (reportValue(*this, "popups").ends_with("7]"))
            play("tap 240 173\n expect-host pay 2\n wait 20\n tap 398 620\n wait 20");
    }

    void leaveResult()
    {
        play("until popups.0 8 1200\n wait 120");
        declineDiscount();
        play("tap 335 369\n wait 30");
    }

    void declineRevival()
    {
        play("expect battle 8\n wait 20");
        declineDiscount();
        play("tap 335 409\n wait 20\n expect-host pay 4\n tap 145 409\n wait 30");
    }

    void passThroughHangar()
    {
        play("expect state 2");
        if (strengthening::stepPrice(0) && strengthening::missingCrystals(0) <= 0)
            play("tap 420 36\n wait 30\n tap 240 120\n wait 30");
        play("tap 240 50\n until state 1 120\n wait 30");
    }

    // From the stage map, and back to it after a loss. False when every try was lost.
    bool clearStage(int stageIndex)
    {
        constexpr int kTries = 6;
        for (int tries = 0; tries < kTries; ++tries) {
            sortie();
            EXPECT_EQ(client::fight().stageIndex, stageIndex);
            if (const Pilot::Record record = fly(); client::fight().isCleared) {
                EXPECT_THAT(record.seconds, AllOf(Ge(90), Le(180))) << "stage " << stageIndex + 1;
                leaveResult();
                return true;
            }
            declineRevival();
            passThroughHangar();
        }
        return false;
    }
};

TEST_F(WholeGame, ThePilotReachesTheEndingWithoutPaying)
{
    constexpr int kFourthStage = 3;
    playFirstRun();

    // One fight is thrown away, so that the way back from a loss is taken however well the pilot flies.
    sortie();
    play("until battle 8 18000");
    declineRevival();

    for (int stage = kFourthStage; stage <= kLastStageIndex; ++stage) {
        passThroughHangar();
        ASSERT_TRUE(clearStage(stage)) << "stage " << stage + 1;
    }
    play("expect state 7\n until state 2 1200");
    EXPECT_EQ(strengthening::level(0), kMaxPlaneLevel) << "the last stages are balanced for it";
}

} // namespace
