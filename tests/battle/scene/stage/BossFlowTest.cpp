/*
 * Follows boss fights from the warning through form changes to the death and the row after it.
 * Each test adds boss rows, begins the stage and waits for the boss to be ready before hurting it,
 * because the warning and the entrance come first. Damage is chosen against forms of 1000 hit
 * points, and the frame counts fix the order of warning, music, dialogue, loot and script.
 */
#include "battle/scene/stage/BossFlow.h"

#include "battle/scene/LootField.h"
#include "engine/audio/Audio.h"
#include "services/sound/SoundIds.h"
#include "support/BattleFixture.h"

using namespace engine;

namespace {

class BossFight : public BattleFixture {
protected:
    static bool isWarning() { return battle()->bossFlow().isWarning(); }
};

TEST_F(BossFight, WarningFormChangeDeathAndOnToTheNextRow)
{
    addBossRow(2);
    addRow({addWave(addEnemyRow(), {100, 600})});
    begin();

    ASSERT_TRUE(stepUntil(isWarning));
    EXPECT_NEAR(framesUntil(boss), 72 + 36 + 60 + 24, 5);
    EXPECT_TRUE(plane().isPauseShoot());
    // The warning outlasts the boss's arrival by these 24 frames.
    EXPECT_EQ(framesUntil([] { return !isWarning(); }), 24);
    ASSERT_TRUE(awaitBossFight());

    const Ref<EnemyBullet> bullet = addBullet({400, 700});
    // The first form has 1000 points, so 100 are left over. They carry on to the second form,
    // which therefore starts its fight at 900.
    battle()->hurtBoss(1100);
    EXPECT_TRUE(bullet->isDead());
    EXPECT_TRUE(plane().isPauseShoot());
    step();
    EXPECT_EQ(boss()->getFormIndex(), 1);
    EXPECT_EQ(battle()->loot().items().size(), 2u);
    ASSERT_TRUE(awaitBossFight());
    EXPECT_EQ(boss()->getHp(1), 900);

    battle()->hurtBoss(900);
    EXPECT_EQ(framesUntil([] { return boss()->isDead(); }), 181 + 50);
    EXPECT_TRUE(field().enemies().empty());
    EXPECT_EQ(framesUntil([] { return fight().isBossKilled; }), 2);
    EXPECT_FALSE(boss());
    EXPECT_TRUE(stepUntil([] { return !field().enemies().empty(); }, 5));
    EXPECT_FALSE(plane().isPauseShoot());
    EXPECT_EQ(battle()->getFightLayer()->getPosition(), Point());
}

TEST_F(BossFight, ItShedsLootAtEachStepOfItsHitPoints)
{
    addBossRow(1);
    begin();
    ASSERT_TRUE(awaitBossFight());
    boss()->initHurtLoot("0.25," + std::to_string(addLootRow(LootData::Kind::FallingCrystal, 3)->lootRowId));
    // Of 1000 points 400 remain, so the steps at 750 and 500 are passed and the one at 250 is not.
    // Two drops of three crystals make six.
    battle()->hurtBoss(600);
    step(2);
    EXPECT_EQ(battle()->loot().items().size(), 6u);
}

TEST_F(BossFight, AFormChangeWaitsForTheBomb)
{
    addBossRow(2);
    begin();
    ASSERT_TRUE(awaitBossFight());
    stock(kItemBomb) = 1;
    battle()->showBomb();
    // This empties the first form while the bomb still runs; the form index may move only once the
    // bomb is over.
    battle()->hurtBoss(1000);
    EXPECT_TRUE(stepUntil([] { return boss()->getFormIndex() == 1; }));
    EXPECT_FALSE(battle()->isBombActive());
}

TEST_F(BossFight, ItsDialoguesComeBeforeAtTheThresholdAndAfterWhileTheScriptIsHeld)
{
    EnemyAction* row = addBossRow(1);
    row->hasDialogue = true;
    // Trigger 1 opens before the warning, trigger 3 when the hit points are down to 400, and
    // trigger 2 once the boss is gone.
    row->dialogues = {{addDialogue(), 1}, {addDialogue(), 3, 400}, {addDialogue(), 2}};
    addRow({addWave(addEnemyRow(), {100, 600})});
    begin();
    const auto isTalking = [] { return battle()->isDialogueShowing(); };

    ASSERT_TRUE(stepUntil(isTalking));
    ASSERT_TRUE(stepUntil(isWarning));
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(GS_Game::getEnemyActionIndex(0), 0);

    ASSERT_TRUE(awaitBossFight());
    battle()->hurtBoss(599);
    // 599 points leave 401, one above the threshold, and framesUntil answers -1 when the limit
    // passes without the event. One more point opens the dialogue on the next frame.
    EXPECT_EQ(framesUntil(isTalking, 10), -1);
    battle()->hurtBoss(1);
    EXPECT_EQ(framesUntil(isTalking), 1);
    stepUntil([&] { return !isTalking(); });

    battle()->hurtBoss(400);
    EXPECT_TRUE(stepUntil(isTalking));
    EXPECT_FALSE(boss());
}

TEST_F(BossFight, ASecondBossGetsItsMusicBack)
{
    addBossRow(1);
    addBossRow(1);
    begin();
    ASSERT_TRUE(awaitBossFight());
    battle()->hurtBoss(1000);
    ASSERT_TRUE(stepUntil(isWarning));
    // The first boss's music must have stopped by the second warning, or the check after it would
    // prove nothing.
    EXPECT_FALSE(Audio::isMusicPlaying());
    ASSERT_TRUE(awaitBossFight());
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_EQ(Audio::currentMusic(), kMusicBoss);
}

} // namespace
