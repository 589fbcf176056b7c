#include "engine/core/Object.h"
#include "playtest/Commands.h"
#include "support/GameFixture.h"
#include "support/Taps.h"

namespace {

class LongSession : public GameFixture {
protected:
    LongSession() { options.draw = false; }

    // A short fight with a bomb, left for the hangar. The result is the number of objects alive there.
    int playRound(int plane)
    {
        runCommand(*this, "give 14 1");
        runCommand(*this, "battle 1 " + std::to_string(plane));
        runCommand(*this, "fly 300");
        tap(taps::kBombButton);
        step(60);
        runCommand(*this, "state 2");
        step(2);
        return engine::Object::liveCount();
    }
};

} // namespace

TEST_F(LongSession, FiftyRoundsOfHangarAndBattleLeaveNothingBehind)
{
    constexpr int kPlanes = 5;
    runCommand(*this, "unlock 4");
    runCommand(*this, "give 26 20");
    int level = 0;
    for (int round = 0; round < kPlanes; ++round)
        level = playRound(round);
    for (int round = 0; round < 49; ++round)
        playRound(round % kPlanes);

    EXPECT_EQ(playRound(kPlanes - 1), level);
}
