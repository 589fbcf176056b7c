/*
 * Checks how a battle behaves in the defense state, both alone and against the ordinary battle.
 * Defense goes through the loading screen into a running fight and works by touches and buttons,
 * while the other two fixtures build their own enemy rows and call the battle directly. Those two
 * choose the kind of battle by setting stateId in their constructors, before a test body begins
 * the fight. EitherBattle runs each of its tests once per row of kDifferences, so one body states
 * both behaviours and the row holds what to expect.
 */
#include "defense/DefenseFightScene.h"
#include "app/Utilities.h"
#include "battle/entities/player/WeaponBullet.h"
#include "battle/scene/Entities.h"
#include "battle/scene/LootField.h"
#include "battle/scene/dialogue/Conversation.h"
#include "battle/scene/stage/StageScript.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "gamedata/client/Client.h"
#include "gamedata/records/player/IntensifyData.h"
#include "gamedata/records/stage/DialogueData.h"
#include "services/sound/NSound.h"
#include "support/BattleFixture.h"
#include "support/Taps.h"
#include "ui/overlays/SpeakerPair.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace taps;
using entities::positionOf;

namespace {

class Defense : public ScratchGameFixture {
protected:
    // The stock of 7 is the baseline that the quitting and buying tests compare with. The fight
    // counts as ready only when the plane is off autopilot, and a failed wait here keeps the test
    // body from running.
    void SetUp() override
    {
        ScratchGameFixture::SetUp();
        // A stage that is played again tells no story.
        user().curActivateMaxStage = 1;
        stock(kItemBomb) = 7;
        stepUntil([] { return state() != kStateLaunch; });
        Utilities::getInstance()->showLoadingAnim(kStateDefense);
        ASSERT_TRUE(stepUntil([] { return battle() && battle()->getState() == kBattleStateFight; }, 1200));
        ASSERT_TRUE(stepUntil([] { return !battle()->getPlane()->isAutoPilot(); }));
    }
};

class DefenseRules : public BattleFixture {
protected:
    DefenseRules() { stateId = kStateDefense; }
};

// What the two kinds of battle make of the same rows.
struct Difference {
    const char* name;
    GameStateId stateId;
    // For thirty characters, 300 frames mean 10 frames a character and 120 frames mean 4.
    int framesToTypeThirtyCharacters;
    bool speaks;
    bool talksAtBossHp;
    // A loot row of 4 crystals with a plane's rate of 1.5 gives 4 * 1.5 = 6 where the rate is
    // heeded, and 4 where it is not.
    int crystalsForFour;
};

constexpr Difference kDifferences[] = {
    {"Ordinary", kStateBattle, 300, true, true, 6},
    {"Defense", kStateDefense, 120, false, false, 4},
};

class EitherBattle : public BattleFixture, public testing::WithParamInterface<Difference> {
protected:
    EitherBattle() { stateId = GetParam().stateId; }
};

} // namespace

TEST_F(Defense, ThePlaneKeepsItsPlaceAndFiresWhereItFaces)
{
    const Point place = positionOf(*battle()->getPlane());
    for (const Point way : {Point(150, 150), Point(-150, 150), Point(200, 0)}) {
        touchDown({240, 500});
        touchMove(place + way);
        // Shots fired before the turn are removed, so that the next one found was fired in the new
        // direction.
        battle()->field().clearPlaneBullets(false);
        step();
        ASSERT_TRUE(stepUntil([] { return !battle()->field().weaponBullets().empty(); }, 60));
        // The Ref keeps the shot alive through the steps below, even if the battle drops it
        // meanwhile.
        const Ref<WeaponBullet> shot = battle()->field().weaponBullets().back();
        const Point from = positionOf(*shot);
        step(3);
        const Point flight = positionOf(*shot) - from;
        touchUp(place + way);

        // Both vectors are brought to length 1, so only the direction counts and not the speed. A
        // difference of 0.15 between them is an angle of between 8 and 9 degrees.
        EXPECT_LT((flight / flight.length() - way / way.length()).length(), 0.15f) << way.x << ", " << way.y;
        EXPECT_EQ(positionOf(*battle()->getPlane()), place);
    }
}

// One tap on the quit entry has to lead straight to the hangar. A question in between would leave
// the state unchanged and fail the test.
TEST_F(Defense, QuittingAsksNoQuestionAndLeavesTheStockAsItWas)
{
    enterBackground();
    enterForeground();
    ASSERT_EQ(battle()->getState(), kBattleStatePause);
    step(15);
    tap(kQuitEntry);

    EXPECT_EQ(state(), kStateHangar);
    EXPECT_EQ(stock(kItemBomb), 7);
}

TEST_F(Defense, APackIsSoldWithoutAnalytics)
{
    pressBack();
    step(15);
    tap(kBombEntry);
    step(15);
    ASSERT_EQ(battle()->getState(), kBattleStateBuyBomb);
    setPayments(Payments::Accept);
    // Empties the list of host calls, so that the check at the end sees only what the purchase
    // causes. Since that list must be exactly one payment, an analytics call beside it would fail
    // the test.
    takeHostCalls();
    tap(kShopBuy);

    EXPECT_TRUE(stepUntil([] { return stock(kItemBomb) > 7; }, 60));
    step(15);
    EXPECT_THAT(takeHostCalls(), testing::ElementsAre("pay 6"));
}

TEST_F(DefenseRules, TheBombDealsThirteenWeakerWaves)
{
    addRow({addWave(addEnemyRow(), {100, 600})});
    beginFight();
    int waves = 0;
    // The battle writes a log line for each wave of the bomb, and the sink counts them. It refers
    // to a local variable, which is why it is replaced before the test ends.
    setLogSink([&](const std::string& line) { waves += line.starts_with("bombInterval"); });
    stock(kItemBomb) = 1;
    battle()->showBomb();
    ASSERT_TRUE(stepUntil([&] { return waves == 1; }));
    // The division is in whole numbers: 100 / 12 is 8, plus 1 makes 9, so the first wave leaves 91
    // of 100 hit points.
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
        // Sends the plane back to its entrance until it is first seen out of view. From then on it
        // is left to return by itself.
        if (framesAway == 0)
            plane().born();
        framesAway += !plane().isInView();
        return !field().enemies().empty();
    });
    EXPECT_GT(framesAway, 10);
    // Frames out of view must not count towards the row's time. If the plane is away for 40
    // frames, the enemy is due after about 240 instead of 200.
    EXPECT_NEAR(frames - framesAway, kRowFrames, 1);
}

TEST_P(EitherBattle, TypesALineAtItsOwnPaceWithOrWithoutItsVoice)
{
    using enum SpeakerPair::LineState;
    beginEndlessFight();
    const int dialogue = addDialogue();
    DialogueCont& line = *tables().dialogueConts.back();
    line.lineText = std::string(30, 'a');
    line.voiceId = kSoundEnding;
    // A voice that is asked for now shows among the missing files.
    const std::string voice = client::sound().getSoundFile(kSoundEnding);
    // With the effect unloaded and the resources gone, playing the voice has to look for its file
    // and fail. That leaves a trace which can be counted without any sound.
    Audio::unloadEffect(voice);
    takeResourcesAway();

    battle()->showDialogue(nullptr, dialogue);
    const SpeakerPair& speakers = battle()->conversation().speakers();
    ASSERT_TRUE(stepUntil([&] { return speakers.getLineState() == Typing; }));
    EXPECT_NEAR(framesUntil([&] { return speakers.getLineState() == Complete; }),
                GetParam().framesToTypeThirtyCharacters, 2);
    // The flag is compared as a number: the voice is listed once where the battle speaks and not
    // at all where it is silent.
    EXPECT_EQ(std::ranges::count(Files::missing(), voice), GetParam().speaks);
}

TEST_P(EitherBattle, HeedsOrIgnoresADialogueAtTheBossHitPoints)
{
    constexpr int kTriggerFirstFormHp = 3;
    EnemyAction* row = addBossRow(1);
    row->hasDialogue = true;
    row->dialogues = {{addDialogue(), kTriggerFirstFormHp, 400}};
    begin();
    ASSERT_TRUE(awaitBossFight());
    battle()->hurtBoss(700);
    // Where no talk is expected, the test passes only if all ten frames go by without a dialogue.
    EXPECT_EQ(stepUntil([] { return battle()->isDialogueShowing(); }, 10), GetParam().talksAtBossHp);
}

TEST_P(EitherBattle, HeedsOrIgnoresThePlanesCrystalRate)
{
    tables().intensifyDatas.row(0)->crystalRates[0] = 1.5f;
    EnemyData* carrier = addEnemyRow();
    carrier->lootId = addLootRow(LootData::Kind::FallingCrystal, 4)->lootRowId;
    addRow({addWave(carrier, {100, 600})});
    beginEndlessFight();
    // The damage is meant to destroy the carrier, whose loot then lies in the field as one item
    // per crystal.
    battle()->hurtEnemy(enemy(0), 100);
    EXPECT_EQ(std::ssize(battle()->loot().items()), GetParam().crystalsForFour);
}

// The rows' names become part of the test names, so a failure tells which kind of battle it
// happened in.
INSTANTIATE_TEST_SUITE_P(Rules, EitherBattle, testing::ValuesIn(kDifferences),
                         [](const auto& each) { return each.param.name; });
