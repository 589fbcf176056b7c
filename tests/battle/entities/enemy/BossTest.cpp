/*
 * Plays a two-form boss frame by frame through its entry, hit point fill, damage, attacks,
 * wandering and exit. SetUp() writes the animation file and both form rows, a test then edits
 * m_forms, and after that enter() or fighting() builds the boss from those rows. Time is measured
 * in frames: run() advances a fixed number and runUntil() returns how many passed before its
 * condition held, so most expectations are frame counts worked out from the rows.
 */
#include "battle/entities/enemy/Boss.h"

#include "anim/AnimationElement.h"
#include "engine/gfx/TextureCache.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/stage/DialogueData.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "support/EnemyFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Two forms of 1000 and 800 hit points. The file has both forms' own animations, and of the attack groups
// only number 1 of the second form.
class Bosses : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        writeAnimations(
            "enemy/boss.am",
            {{0, 1}, {5, 1}, {6, 3}, {8, 1}, {13, 1}, {14, 3}, {15, 2}, {25, 2}, {26, 1}, {27, 2}});
        addBulletRow();
        for (int hp : {1000, 800}) {
            BossData* form = m_forms.emplace_back(BossData::create());
            form->setAnimation("enemy/", "boss", "test");
            form->hp = hp;
            form->attack = hp / 10;
            // Heights are written for a screen 960 high and scaled to the 854 of the view: 720 x
            // 854 / 960 = 640.5, where the boss comes to rest.
            form->appearY = 720;
            // The guns differ so that bullets show which one fired: gun 0 gives one bullet at x
            // offset 0, gun 1 gives three at offset 50, and gun 2 is empty and gives none.
            for (const char* gun : {"0,0;0,0,1,0,100", "50,0;0,0,3,0,100", ""})
                form->attackPoints.push_back(BossAttackPointData::create(gun, 1));
        }
    }

    Boss* enter()
    {
        Boss* boss = Boss::create(m_forms, this);
        m_root->addChild(boss);
        return boss;
    }
    // Returns a boss that has arrived, roared and can be hurt. Its hit points are full by then, so
    // tests can count damage from the form's whole hp.
    Boss* fighting()
    {
        Boss* boss = enter();
        runUntil(boss, [&] { return boss->isDamageable(); });
        return boss;
    }
    // Player 1 draws the body, whose animation changes with form and attack; player 0 is a
    // separate part with ids of its own.
    static AnimationElement* bodyOf(Boss* boss) { return playerOf(boss, 1); }

    Table<BossData> m_forms;
};

// It starts at 1067.5 and stops at 640.5: 43 steps of 10 or 22 of 20, and one more frame to find that it is
// there.
TEST_F(Bosses, EntersAndRoarsBeforeItCanBeHurtAtBothFrameRates)
{
    for (bool slow : {false, true}) {
        Common::setLowCpu(slow);
        Boss* boss = enter();
        EXPECT_EQ(runUntil(boss, [&] { return boss->isBossBGM(); }), slow ? 23 : 44);
        EXPECT_EQ(boss->getPosition(), Point(240, 640.5f));
        EXPECT_FALSE(boss->hurt(1));
        EXPECT_EQ(runUntil(boss, [&] { return boss->isDamageable(); }), 1 + (slow ? 3 : 6));
        EXPECT_EQ(playerOf(boss, 0)->getAnimationId(), 1);
    }
}

TEST_F(Bosses, HitPointsFillOverHalfASecond)
{
    Boss* boss = enter();
    boss->setHpInitRate(1.5f);
    run(boss, 11);
    // The first frame adds nothing, so 11 frames make 10 of 29 steps: 15000 / 29 = 517 in whole
    // numbers. The other 19 complete the 30 frames of half a second.
    EXPECT_EQ(boss->getHp(0), 1500 * 10 / 29);
    EXPECT_EQ(runUntil(boss, [&] { return boss->isHpFilled(); }), 19);
    EXPECT_EQ(boss->getHp(0), 1500);
    EXPECT_EQ(boss->getHp(1), 1200);
}

TEST_F(Bosses, AnEarlyArrivalCompletesTheFill)
{
    Boss::bSprint = true;
    // This height scales to about 889.6, above the 854-high view. The boss can be hurt there while
    // bSprint is set, and is refused damage as soon as it is cleared.
    m_forms[0]->appearY = 1000;
    Boss* boss = fighting();
    EXPECT_EQ(boss->getAction(), kBossActionRoar);
    EXPECT_EQ(boss->getHp(0), 1000);
    EXPECT_TRUE(boss->hurt(1));
    Boss::bSprint = false;
    EXPECT_FALSE(boss->hurt(1)) << "it is above the view";
}

TEST_F(Bosses, ExcessDamagePassesOnButNeverEmptiesTheNextForm)
{
    // 1200 leaves 200 over from the first form's 1000, so the second starts with 800 - 200 = 600.
    // 5000 leaves far more than 800, and the second form is held at 1.
    for (const auto& [damage, left] : {std::pair{1200, 600}, {5000, 1}}) {
        Boss* boss = fighting();
        EXPECT_TRUE(boss->hurt(damage));
        EXPECT_EQ(boss->getHp(0), 0);
        EXPECT_FALSE(boss->hurt(1));

        // The form has to be chosen before the entry is started again, since the damage carried
        // over is read from the new form once it can be hurt.
        boss->setFormIndex(1);
        boss->moveToPos(240, boss->getAppearY(), 10);
        boss->setAction(kBossActionEnter);
        runUntil(boss, [&] { return boss->isDamageable(); });
        EXPECT_EQ(boss->getHp(1), left);
        EXPECT_TRUE(boss->hurt(left));
    }
}

TEST_F(Bosses, ShedsLootForEachShareShotAway)
{
    Boss* boss = fighting();
    // Just the first entry is usable: item 3 for every 0.25 of the hit points. The second has a
    // share of 0 and the third names no item. 600 of 1000 passes 250 and 500, giving two items;
    // 800 passes 750, giving one more, as taking the loot empties the list.
    boss->initHurtLoot("0.25,3;0,4;0.1");
    boss->hurt(600);
    EXPECT_THAT(boss->takeHurtLoot(), ElementsAre(3, 3));
    boss->hurt(200);
    EXPECT_THAT(boss->takeHurtLoot(), ElementsAre(3));
}

TEST_F(Bosses, AnAttackPlaysStartLoopAndEndAroundItsGuns)
{
    m_forms[1]->attackActions = {BossAttackActionData::create("0,1,0,1,2,40")};
    m_forms[1]->attackWaits = {9};
    Boss* boss = fighting();
    boss->setFormIndex(1);
    std::vector<int> shown;
    for (int frame = 0; frame < 14; ++frame) {
        run(boss, 1);
        shown.push_back(bodyOf(boss)->getAnimationId());
    }
    // Pictures last two frames, so the two of animation 25 take four frames. Guns 0 and 1 add up
    // to 1 + 3 = 4 bullets, with the second form's attack of 800 / 10 = 80.
    EXPECT_THAT(shown, ElementsAre(8, 25, 25, 25, 25, 26, 26, 26, 26, 27, 27, 27, 27, 8));
    ASSERT_EQ(m_bullets.size(), 4u);
    EXPECT_EQ(m_bullets[0]->getAttack(), 80);

    boss->blast();
    run(boss, 20);
    EXPECT_EQ(bodyOf(boss)->getAnimationId(), 15);
    EXPECT_FALSE(bodyOf(boss)->isPlaying());
    EXPECT_FALSE(boss->isDamageable());
}

TEST_F(Bosses, AttacksComeInOrderOnceAndNeedNoAnimations)
{
    for (const char* action : {"0,0,1", "0,0,2", "0,0,0", "0,0,1"})
        m_forms[0]->attackActions.push_back(BossAttackActionData::create(action));
    Boss* boss = fighting();
    // Fifty bullets are more than the four listed attacks give, so firing has to go on after the
    // list. The assertion also guards the indexing below.
    ASSERT_GT(runUntil(boss, [&] { return m_bullets.size() >= 50; }), 0);
    std::vector<float> firstGuns;
    for (int index = 0; index < 7; ++index)
        firstGuns.push_back(m_bullets[index]->getPosX() - 240);
    // Offsets name the guns: gun 1 fires three, the empty gun 2 leaves no trace, gun 0 fires one,
    // and gun 1 fires three again.
    EXPECT_THAT(firstGuns, ElementsAre(50, 50, 50, 0, 50, 50, 50));
}

TEST_F(Bosses, WandersAfterItsFirstWaitThenLeaves)
{
    m_forms[0]->wayPoints = {{140, 720}};
    m_forms[0]->wayWaits = {0.5f};
    m_forms[0]->moveTimes = {5};
    Boss* boss = fighting();
    // Half a second is 30 frames, and the first move falls on the last of them. With 19 more that
    // makes 20 moves over the 100 units from 240 to 140.
    EXPECT_EQ(runUntil(boss, [&] { return boss->getPosX() < 240; }), 30);
    EXPECT_EQ(runUntil(boss, [&] { return boss->getPosX() == 140; }), 19);
    boss->leave();
    run(boss, 300);
    EXPECT_NEAR(boss->getPosY(), 1200 * (854 / 960.0) * (854 / 960.0), 0.01);
}

TEST_F(Bosses, DialogueNeedsARow)
{
    GameData::sharedGameData()->dialogueDatas = {DialogueData::create()};
    Boss* boss = enter();
    boss->setDialogue(0);
    EXPECT_TRUE(boss->hasDialogue());
    boss->setDialogue(1);
    EXPECT_FALSE(boss->hasDialogue());
}

TEST_F(Bosses, GivesUpItsTexturesUnlessTheyAreCached)
{
    // The cached case comes first, so the second one has to drop a texture that was already there.
    for (bool cached : {true, false}) {
        Boss::setCacheBossResource(cached);
        enter()->removeFromParent();
        step();
        EXPECT_EQ(TextureCache::instance().find("enemy/test.png") != nullptr, cached);
    }
}

} // namespace
