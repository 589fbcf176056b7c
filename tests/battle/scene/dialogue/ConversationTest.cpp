/*
 * Checks how dialogues run over a battle: when a line goes on by itself, which touches reach the
 * conversation, the plane or the buttons, and what state the fight is left in. The fixture starts
 * an endless fight, writes its own dialogues into the tables and hands them to the battle by row
 * number. The tests then follow the current line frame by frame through typing, complete and none.
 * A dialogue's mode decides whether the fight halts and what ends it.
 */
#include "battle/scene/dialogue/Conversation.h"

#include "battle/scene/stage/StageScript.h"
#include "support/BattleFixture.h"
#include "support/Taps.h"
#include "ui/overlays/SpeakerPair.h"
#include "ui/text/XStyledLabel.h"

using namespace engine;
using namespace taps;
using Mode = Conversation::Mode;
using LineState = SpeakerPair::LineState;

namespace {

class Talk : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        beginEndlessFight();
    }

    // Every line has six characters that show, and stays so long.
    static int addTalk(Mode mode, std::vector<float> lineSeconds)
    {
        DialogueData* dialogue = DialogueData::create();
        dialogue->guideKind = mode;
        dialogue->lineTimes = lineSeconds;
        for (size_t i = 0; i < lineSeconds.size(); ++i) {
            DialogueCont* line = DialogueCont::create();
            line->speakerId = 1;
            // The colour tags do not show, so five characters and the index digit make six. That
            // holds for up to ten lines.
            line->lineText = "一二<c=ff0000>三四</c>五" + std::to_string(i);
            // Read before the append, when the count equals the number the new row will get.
            dialogue->lineIds.push_back(tables().dialogueConts.count());
            tables().dialogueConts.emplace_back(line);
        }
        tables().dialogueDatas.emplace_back(dialogue);
        return tables().dialogueDatas.count() - 1;
    }

    // A time of 0 keeps a finished line until it is tapped. The null row passed on means that no
    // script row is waiting for this dialogue.
    void show(Mode mode, std::vector<float> lineSeconds = {0})
    {
        battle()->showDialogue(nullptr, addTalk(mode, lineSeconds));
    }
    LineState lineState() const { return battle()->conversation().speakers().getLineState(); }
    SpeakerBox* box() const { return battle()->conversation().speakers().getBox(SpeakerBox::Side::Left); }
    // Answers the frames that passed, so it serves both to reach a state and to time it.
    int waitFor(LineState state)
    {
        return framesUntil([&] { return lineState() == state; });
    }
    // Allows half a second for closing. When the answer is false, those 30 frames have passed as
    // well.
    bool ends()
    {
        return stepUntil([&] { return !battle()->isDialogueShowing(); }, 30);
    }
    // Answers how far the plane followed.
    float drag()
    {
        const float before = plane().getPosX();
        touchDown(kOpenSky);
        // The finger goes 100 points to the right in 20 steps of 5. The tests ask the plane for
        // more than 50 of them.
        for (int i = 1; i <= 20; ++i) {
            touchMove(kOpenSky + Point(5 * i, 0));
            step();
        }
        touchUp(kOpenSky + Point(100, 0));
        step();
        return plane().getPosX() - before;
    }
};

} // namespace

TEST_F(Talk, AStoryHaltsTheFightAndGoesOnByItsWaitsAndByTaps)
{
    show(Mode::Story, {0.5f, 0});
    // Asked for while the story is showing, this one is dropped: it neither replaces the story nor
    // follows it.
    show(Mode::Bomb);
    EXPECT_EQ(battle()->getState(), kBattleStateDialogue);
    waitFor(LineState::Typing);
    const SpeakerBox* first = box();
    // Six characters take about 60 frames, or ten each. The half second of waiting then adds about
    // 30 before the next line starts.
    EXPECT_NEAR(waitFor(LineState::Complete), 60, 2);
    EXPECT_NEAR(waitFor(LineState::Typing), 29, 1);
    EXPECT_EQ(box(), first);

    // During a story the tap goes to the conversation even on the bomb button: it completes the
    // second line at once and no bomb falls.
    tap(kBombButton);
    EXPECT_FALSE(battle()->isBombActive());
    EXPECT_EQ(XStyledLabel::getPureUtf8String(box()->getLine()->getString()), "一二三四五1");
    step(200);
    EXPECT_EQ(lineState(), LineState::Complete);
    tap(kOpenSky);
    EXPECT_TRUE(ends());
    EXPECT_EQ(battle()->getState(), kBattleStateFight);
}

TEST_F(Talk, TheRadioLeavesThePlaneSteerableAndAPanelOpen)
{
    show(Mode::OverFight, {1});
    waitFor(LineState::Complete);
    // The back key must not pause the fight while the radio is talking.
    pressBack();
    EXPECT_EQ(battle()->getState(), kBattleStateFight);
    EXPECT_GT(drag(), 50);
    // The drag takes 21 frames, less than the line's second, so only a touch taken as a tap could
    // have moved the line on.
    EXPECT_EQ(lineState(), LineState::Complete);

    waitFor(LineState::None);
    stock(kItemBomb) = 0;
    tap(kBombButton);
    // The shop opens because no bomb is left, and it has to stay open when the dialogue closes
    // behind it.
    EXPECT_TRUE(ends());
    EXPECT_EQ(battle()->getState(), kBattleStateBuyBomb);
}

TEST_F(Talk, TheSkillGuidesWaitForTheirButtonAndCostNothing)
{
    stock(kItemBomb) = 0;
    stock(kItemShield) = 0;
    for (Mode mode : {Mode::Bomb, Mode::Shield}) {
        const bool bomb = mode == Mode::Bomb;
        // The short time has no effect here: 200 frames later the guide still waits, and neither
        // the open sky nor the other skill's button ends it.
        show(mode, {0.1f});
        step(200);
        tap(kOpenSky);
        tap(bomb ? kShieldButton : kBombButton);
        EXPECT_FALSE(ends());
        EXPECT_EQ(battle()->getState(), kBattleStateDialogue);

        tap(bomb ? kBombButton : kShieldButton);
        EXPECT_EQ(battle()->getState(), kBattleStateFight);
        EXPECT_TRUE(bomb ? battle()->isBombActive() : GS_Game::isShowTrans());
        EXPECT_TRUE(ends());
    }
    EXPECT_EQ(stock(kItemBomb) + stock(kItemShield), 0);
}

TEST_F(Talk, AfterTheSteeringGuideTheFirstDragSteersAndEndsItsLine)
{
    show(Mode::Steering);
    step(120);
    tap(kOpenSky);
    // The tap gives the fight back while the line stays up, and the drag that follows both steers
    // and closes it.
    EXPECT_EQ(battle()->getState(), kBattleStateFight);
    EXPECT_TRUE(battle()->isDialogueShowing());
    EXPECT_GT(drag(), 50);
    EXPECT_TRUE(ends());
}

TEST_F(Talk, AShieldThatWasHitJustBeforeAStoryIsSpentAndTheStoryStays)
{
    // Two, so that one is left after the hit and no shop for shields opens over the story.
    stock(kItemShield) = 2;
    ASSERT_TRUE(battle()->hurtPlane(100));
    show(Mode::Story);
    step(200);
    EXPECT_EQ(stock(kItemShield), 1);
    EXPECT_TRUE(plane().isShieldShown());
    EXPECT_EQ(battle()->getState(), kBattleStateDialogue);
}

TEST_F(Talk, EveryAfterActionLeadsBackToAFightWithTheWeaponKept)
{
    battle()->planeUpgradeWeapon(1);
    // Action 1 goes last because it raises the weapon to 7 and starts energy mode, while the
    // others are checked for a weapon still at 1.
    for (const int action : {5, 4, 3, 2, 1}) {
        // The reference keeps the old plane alive, so a new one cannot get the same address and
        // pass for it.
        const Ref<XPlane> before = &plane();
        const int id = addTalk(Mode::Story, {0.1f});
        tables().dialogueDatas.row(id)->dialogueType = action;
        battle()->showDialogue(nullptr, id);
        ASSERT_TRUE(
            stepUntil([] { return battle()->getState() == kBattleStateFight && plane().isHoldTime(); }));
        EXPECT_EQ(&plane() != before.get(), action == 2 || action == 3) << action;
        EXPECT_EQ(fight().isEnergy, action == 1) << action;
        EXPECT_EQ(plane().getWeaponGrade(), action == 1 ? 7 : 1) << action;
    }
}

TEST_F(Talk, EvenADamagedDialogueEndsAndMovesItsOwnRowOn)
{
    const int withoutLines = addTalk(Mode::Story, {1, 1});
    tables().dialogueDatas.row(withoutLines)->lineIds = {9999};
    // One past the last row, so here the dialogue itself is missing, while the one before has a
    // row but names a line that does not exist.
    const int missing = withoutLines + 1;
    EnemyAction* row = EnemyAction::create();
    row->actionId = 2;
    row->hasDialogue = true;
    row->dialogues = {{withoutLines}, {missing}};
    // The current row stays first, so the script goes on from where it stands and the new row is
    // only added behind it.
    battle()->script().start({battle()->script().currentRow(), row});

    battle()->showDialogue(row, withoutLines);
    EXPECT_TRUE(ends());
    EXPECT_EQ(battle()->script().dialogueOf(*row).getCurDialogueId(), missing);
    battle()->showDialogue(row, missing);
    // No step is needed: a dialogue without a row counts as finished within the call.
    EXPECT_TRUE(battle()->script().dialogueOf(*row).isFinished());
    EXPECT_EQ(battle()->getState(), kBattleStateFight);
}
