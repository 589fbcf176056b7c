/*
 * Plays short fights to pin down how the bomb, the shield and the rampage start, act and end. The
 * fixture fills the tables and starts the fight; the tests then tap the HUD's buttons, or call the
 * battle directly for the rampage, and step it frame by frame. Stock must be set before a tap,
 * since a tap with none left and no skill running opens the purchase state instead.
 */
#include "battle/scene/LootField.h"
#include "battle/scene/hud/BattleHud.h"
#include "engine/core/Log.h"
#include "support/BattleFixture.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

class Skills : public BattleFixture {
protected:
    // Tables are filled before the fight begins. The fifth loot row gives three crystals and the
    // others one; the shield test finds three items after a single bullet.
    void beginQuietFight(std::vector<int> waves = {})
    {
        for (int row = 0; row < 5; ++row)
            addLootRow(LootData::Kind::BouncingCrystal, row == 4 ? 3 : 1);
        if (!waves.empty())
            addRow(waves);
        beginEndlessFight();
    }
    void tapBomb() { tap(battle()->hud().getBombButton()->getPosition()); }
    void tapShield() { tap(battle()->hud().getShieldButton()->getPosition()); }
    bool bombEnds()
    {
        return stepUntil([] { return !battle()->isBombActive(); });
    }
};

class SkillsOnASlowDevice : public Skills {
protected:
    SkillsOnASlowDevice() { options.slowDevice = true; }
};

} // namespace

TEST_F(Skills, ABombCostsOneAndNoSecondStartsWhileItRuns)
{
    beginQuietFight();
    stock(kItemBomb) = 1;
    battle()->setPlanePauseShoot(true);
    tapBomb();
    EXPECT_FALSE(battle()->isBombActive());
    battle()->setPlanePauseShoot(false);

    const Ref<EnemyBullet> early = addBullet({100, 600});
    tapBomb();
    EXPECT_EQ(stock(kItemBomb), 0);
    EXPECT_TRUE(early->isDead());

    step(60);
    const Ref<EnemyBullet> late = addBullet({100, 600});
    // The stock is empty by now, so a tap that the running bomb did not swallow would change the
    // state to kBattleStateBuyBomb.
    tapBomb();
    EXPECT_TRUE(late->isDead());
    EXPECT_EQ(battle()->getState(), kBattleStateFight);

    ASSERT_TRUE(bombEnds());
    step();
    EXPECT_EQ(battle()->getFightLayer()->getPosition(), Point());
    tapBomb();
    EXPECT_EQ(battle()->getState(), kBattleStateBuyBomb);
}

TEST_F(Skills, ABombDealsSixteenWavesToAllButTheInvulnerable)
{
    EnemyData* untouchable = addEnemyRow();
    untouchable->attackType = kAttackTypeInvulnerable;
    const int first = addWave(addEnemyRow(), {100, 600});
    // Copying the second wave's line into the first group brings both enemies in with one wave.
    tables().enemyWaveGroups[first].push_back(
        tables().enemyWaveGroups[addWave(untouchable, {300, 600})].front());
    beginQuietFight({first});
    ASSERT_EQ(field().enemies().size(), 2u);

    int waves = 0;
    setLogSink([&](const std::string& line) { waves += line == "bombInterval 7"; });
    stock(kItemBomb) = 1;
    tapBomb();
    ASSERT_TRUE(stepUntil([&] { return waves == 2; }));
    // Integer division makes each wave cost 100 / 12 + 4 = 12 points, so two waves leave 76. The
    // share is taken from the full hit points, not from those left.
    EXPECT_EQ(enemy(0)->getHp(), 100 - 2 * (100 / 12 + 4));
    ASSERT_TRUE(bombEnds());
    setLogSink({});
    EXPECT_EQ(waves, 16);
    ASSERT_EQ(field().enemies().size(), 1u);
    EXPECT_EQ(enemy(0)->getHp(), 100);
}

TEST_F(SkillsOnASlowDevice, ABombStillKillsTheToughestEnemy)
{
    EnemyData* tough = addEnemyRow();
    // At the share checked above a wave takes 120000 / 12 + 4 = 10004, so eleven waves would leave
    // 9956 and the twelfth kills.
    tough->hp = 120'000;
    beginQuietFight({addWave(tough, {100, 600})});
    ASSERT_EQ(field().enemies().size(), 1u);
    stock(kItemBomb) = 1;
    tapBomb();
    ASSERT_TRUE(bombEnds());
    EXPECT_EQ(fight().kills, 1);
}

TEST_F(Skills, AShieldTurnsBulletsIntoCrystalsAndProtectsUntilItsRingsEnd)
{
    beginQuietFight();
    stock(kItemShield) = 1;
    plane().shieldOn(0);
    tapShield();
    EXPECT_EQ(stock(kItemShield), 0);
    EXPECT_FALSE(plane().isShieldShown());

    const Ref<EnemyBullet> bullet = addBullet({60, 780});
    step();
    EXPECT_TRUE(bullet->isDead());
    EXPECT_EQ(battle()->loot().items().size(), 3u);
    plane().resetAlphaTime();
    EXPECT_FALSE(battle()->hurtPlane(1));
    tapShield();
    EXPECT_EQ(battle()->getState(), kBattleStateFight);

    ASSERT_TRUE(stepUntil([] { return !GS_Game::isShowTrans(); }, 120));
    tapShield();
    EXPECT_EQ(battle()->getState(), kBattleStateBuyShield);
}

TEST_F(Skills, ARampageLastsItsFramesOfFiringAndIsNotRestarted)
{
    beginQuietFight();
    battle()->showEnergy();
    EXPECT_TRUE(plane().isEnergy());
    int firingFrames = 0;
    for (int frame = 0; frame < 600 && fight().isEnergy; ++frame) {
        if (frame == 100)
            battle()->showEnergy();
        if (frame == 120 || frame == 150)
            plane().setPauseShoot(frame == 120);
        step();
        // The frame that ends the rampage counts too, so 181 is 180 frames of hold time and that
        // last one. Frames without hold time add nothing, which is how the pause from frame 120 to
        // 149 is kept out of the sum.
        firingFrames += plane().isHoldTime() || !fight().isEnergy;
    }
    EXPECT_EQ(firingFrames, 181);
    EXPECT_FALSE(plane().isEnergy());
}
