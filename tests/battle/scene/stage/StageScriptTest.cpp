/*
 * Checks how a stage's script brings in rows, waves and single enemies, opens dialogues, ends the
 * stage and reacts to records that do not exist. The tests write small tables, begin the stage and
 * count frames until a visible change, so most expected numbers are delays set a few lines
 * earlier. The error cases share one helper that walks from the error state back to the hangar.
 */
#include "battle/scene/stage/StageScript.h"

#include "app/Utilities.h"
#include "battle/scene/Entities.h"
#include "battle/scene/stage/StageEnd.h"
#include "support/BattleFixture.h"

using namespace engine;

namespace {

class Script : public BattleFixture {
protected:
    static int enemyCount() { return static_cast<int>(field().enemies().size()); }
    // Waits for exactly this many enemies; a count that jumps past the number in one frame is not
    // noticed.
    int framesUntilEnemies(int count)
    {
        return framesUntil([=] { return enemyCount() == count; });
    }
};

TEST_F(Script, RowsAndWavesWaitTheirFramesAndForAClearField)
{
    const EnemyData* row = addEnemyRow();
    const int late = addWave(row, {300, 600});
    lineOf(late).startDelayFrames = 7;
    addRow({addWave(row, {100, 600}), late}, 20);
    addRow({addWave(row, {200, 600}, 3)}, 5);
    begin();

    // Loading counted one frame, and the first call only lifts its hold.
    EXPECT_EQ(framesUntilEnemies(1), 20);
    EXPECT_EQ(framesUntilEnemies(2), 7);
    battle()->hurtEnemy(enemy(0), 100);
    // One of the two enemies is still alive, so even 100 frames, far beyond the second row's delay
    // of 5, must not move the script on.
    step(100);
    EXPECT_EQ(GS_Game::getEnemyActionIndex(0), 0);

    battle()->hurtEnemy(enemy(0), 100);
    framesUntilEnemies(0);
    EXPECT_EQ(framesUntil([] { return GS_Game::getEnemyActionIndex(0) == 1; }), 1);
    EXPECT_EQ(framesUntilEnemies(3), 5);
}

TEST_F(Script, AWaveStepsBeforeEachEnemyTiesSonsAndSkipsWhatCannotBeMade)
{
    EnemyData* parent = addEnemyRow();
    // No enemy has the id 99, so that son is skipped and the next one is still made.
    parent->sonEnemyIds = {99, addEnemyRow()->enemyId};
    EnemyData* neverMade = addEnemyRow();
    neverMade->specialType = EnemyData::Special::NeverMade;
    const int wave = addWave(parent, {100, 600}, 2);
    lineOf(wave).stepX = 50;
    lineOf(wave).stepY = -10;
    lineOf(wave).intervalFrames = 30;
    addRow({addWave(neverMade, {}), wave});
    begin();

    // The wave that is never made adds nothing, and two parents with one son each make four.
    framesUntilEnemies(4);
    // The step is added before an enemy is placed, the first included: 100 + 50 and 600 - 10 for
    // the first, the same again for the second. A son starts where its parent does.
    EXPECT_EQ(entities::positionOf(*enemy(0)), Point(150, 590));
    EXPECT_EQ(entities::positionOf(*enemy(3)), Point(200, 580));
    EXPECT_TRUE(enemy(2)->hasSonAlive());
    // 45 frames lie between one interval of 30 and two, so the first pair has set off and the
    // second still waits.
    step(45);
    EXPECT_FALSE(enemy(1)->isStandBy());
    EXPECT_TRUE(enemy(2)->isStandBy());
}

TEST_F(Script, AnEnemysEntranceOpensItsDialogueOnceAfterTheDelay)
{
    EnemyAction* row = addRow({addWave(addEnemyRow(), {100, 600}, 2)}, 5);
    row->hasDialogue = true;
    // Trigger index 1 picks the first enemy of the row; the second enemy's arrival must not open
    // the dialogue again.
    row->dialogues = {{.dialogueId = addDialogue(), .triggerIndex = 1, .delayFrames = 10}};
    begin();

    const auto isTalking = [] { return battle()->isDialogueShowing(); };
    framesUntilEnemies(2);
    EXPECT_EQ(framesUntil(isTalking), 10);
    EXPECT_GT(framesUntil([&] { return !isTalking(); }), 0);
    EXPECT_EQ(framesUntil(isTalking, 100), -1);
}

TEST_F(Script, TheEndWaitsForExplosionsThenThePlaneFliesOffAndTheStageIsSaved)
{
    EnemyData* row = addEnemyRow();
    row->destroyBlastType = addBlastGroup(20);
    addRow({addWave(row, {100, 600})});
    beginFight();
    battle()->hurtEnemy(enemy(0), 100);

    // The shooting has stopped by now, but the blast still holds back the end.
    step(30);
    EXPECT_TRUE(plane().isPauseShoot());
    EXPECT_FALSE(battle()->stageEnd().hasStarted());
    framesUntil([] { return battle()->stageEnd().hasStarted(); });
    EXPECT_EQ(framesUntil([] { return battle()->stageEnd().isCoverMoving(); }), 11);
    // The whole way from the start of the end to the stage-over state takes 156 frames, 11 of
    // which the line above has used.
    EXPECT_EQ(framesUntil([] { return battle()->getState() == kBattleStateStageOver; }), 156 - 11);

    EXPECT_GT(framesUntil([] { return fight().isCleared; }), 0);
    step(100);
    EXPECT_EQ(user().curActivateMaxStage, 1);
    EXPECT_EQ(Utilities::getInstance()->getPopPanels().size(), 1u);
}

class DataError : public BattleFixture {
protected:
    void expectWayOut()
    {
        ASSERT_GE(framesUntil([] { return battle()->getState() == kBattleStateDataError; }), 0);
        // Serves as a marker: the hangar must show 3 again, so what the stock held during the
        // broken fight is not kept.
        stock(kItemLife) = 1;
        // The error state has to last until the back key is pressed, however many frames go by.
        step(60);
        EXPECT_EQ(battle()->getState(), kBattleStateDataError);
        EXPECT_FALSE(Utilities::getInstance()->isAllMessageClosed());
        pressBack();
        EXPECT_TRUE(stepUntil([] { return state() == kStateHangar; }));
        EXPECT_EQ(stock(kItemLife), 3);
    }
};

TEST_F(DataError, AMissingEnemyLeadsToTheHangarAsALostFight)
{
    const int wave = addWave(addEnemyRow(), {});
    lineOf(wave).enemyDataId = 99;
    addRow({wave}, 10);
    begin();
    expectWayOut();
}

TEST_F(DataError, SoDoesAMissingBoss)
{
    addRow({99})->actionType = EnemyAction::Type::LargeBoss;
    begin();
    expectWayOut();
}

TEST_F(DataError, SoDoesAMissingStageUnderTheLoadingPanel)
{
    // This row never comes due, so the script stays idle until the stage index is broken on
    // purpose.
    addRow({}, kNever);
    begin();
    fight().stageIndex = 99;
    Utilities::getInstance()->showLoadingAnim(kStateBattle);
    expectWayOut();
    EXPECT_FALSE(Utilities::getInstance()->getLoadingAnim());
}

} // namespace
