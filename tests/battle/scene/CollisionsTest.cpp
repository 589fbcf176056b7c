/*
 * Checks what happens when shots, bullets, enemies, bosses and the plane meet in a running battle.
 * beginWith() fills a stage with enemies at chosen places, and fire() or addBullet() puts
 * projectiles exactly where they should touch. A step() then lets the battle resolve the contacts,
 * and the tests read hit points, lives, score and the lists of the field. Enemies start with 100
 * hit points and a shot takes 10 unless a test changes that, so the expected numbers can be worked
 * out by hand.
 */
#include "battle/entities/effects/Blast.h"
#include "battle/entities/enemy/EnemyLaser.h"
#include "battle/entities/player/WeaponBullet.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/player/IntensifyData.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "support/BattleFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Point kSpot{100, 500};

class Collisions : public BattleFixture {
protected:
    // A fight in which an enemy of that row stands at each place.
    void beginWith(const EnemyData* row, std::vector<Point> places)
    {
        std::vector<int> waves;
        for (const Point place : places)
            waves.push_back(addWave(row, place));
        addRow(waves);
        beginEndlessFight();
        // One frame per place brings the enemies in one after another, so hitPoints() lists them
        // in the order of the places.
        step(static_cast<int>(places.size()));
    }

    // Of a shot that stands still.
    static WeaponBulletData* shotRow(int pierceInterval = -1)
    {
        WeaponBulletData* row = WeaponBulletData::create();
        row->setAnimation("bullet/", "test", "test");
        row->pierceInterval = pierceInterval;
        return row;
    }
    // The Ref lets a test look at the shot after the battle has removed it.
    static Ref<WeaponBullet> fire(WeaponBulletData* row, Point at, int attack = 10)
    {
        WeaponBullet* shot = WeaponBullet::create(row, attack, at.x, at.y, 0, false);
        battle()->addWeaponBullet(shot);
        return shot;
    }
    static std::vector<int> hitPoints()
    {
        std::vector<int> all;
        for (const EnemyPlane* each : field().enemies())
            all.push_back(each->getHp());
        return all;
    }
    static Point planeCentre() { return plane().getHitBox().center(); }
};

TEST_F(Collisions, AShotHitsEveryEnemyThatItTouchesWithTheStrengthenedAttack)
{
    user().planeLevels[0] = 2;
    tables().intensifyDatas.row(0)->attackRates[2] = 1.55f;
    beginWith(addEnemyRow(), {kSpot, kSpot + Point(30, 0), kSpot + Point(31, 0)});
    const Ref<WeaponBullet> shot = fire(shotRow(), kSpot);
    step();
    // The attack is 10 * 1.55 = 15.5, cut to 15. A distance of 30 still touches and 31 does not;
    // one shot hurts both enemies it touches in the same frame.
    EXPECT_THAT(hitPoints(), ElementsAre(85, 85, 100));
    // A spent shot is only marked dead in the frame of its hit; the next step takes it out of the
    // scene.
    EXPECT_TRUE(shot->isDead());
    step();
    EXPECT_FALSE(shot->getParent());
}

TEST_F(Collisions, OnlyBulletsWithHitPointsShieldAnEnemyAndOnlyFromShotsThatDoNotPierce)
{
    beginWith(addEnemyRow(), {kSpot});
    const Ref<EnemyBullet> solid = addBullet(kSpot, 15);
    const Ref<EnemyBullet> untouchable = addBullet(kSpot);
    fire(shotRow(), kSpot);
    step();
    EXPECT_EQ(solid->getHp(), 5);
    EXPECT_THAT(hitPoints(), ElementsAre(100));

    // A piercing shot destroys the bullet, which has 5 hit points left, and still reaches the
    // enemy behind it in the same frame.
    fire(shotRow(50), kSpot);
    step();
    EXPECT_TRUE(solid->isDead());
    EXPECT_FALSE(untouchable->isDead());
    EXPECT_THAT(hitPoints(), ElementsAre(90));
}

TEST_F(Collisions, APiercingShotHitsAgainAfterItsIntervalAndWeakensWhileInside)
{
    beginWith(addEnemyRow(), {kSpot});
    WeaponBulletData* row = shotRow(4);
    row->damageDrop = 0.125f;
    fire(row, kSpot, 40);
    // A shot counts nothing in its first frame, so the second hit falls in the sixth.
    step(5);
    EXPECT_THAT(hitPoints(), ElementsAre(60));
    step(20);
    // The shot loses an eighth of 40 in each frame inside the enemy, so after five frames 40 - 25
    // = 15 is left for the second hit. By the third nothing remains.
    EXPECT_THAT(hitPoints(), ElementsAre(45));
}

TEST_F(Collisions, ALaserStopsAtTheLowestEnemy)
{
    // The lowest enemy is second in the list, so neither list order nor distance from the top can
    // explain the result.
    beginWith(addEnemyRow(), {{100, 600}, {100, 400}, {100, 500}});
    fire(shotRow(), {100, 200})->setLaser(1, 0);
    step();
    EXPECT_THAT(hitPoints(), ElementsAre(100, 90, 100));
}

TEST_F(Collisions, ASonShieldsItsParentFromShotsButNotFromExplosions)
{
    EnemyData* parent = addEnemyRow();
    EnemyData* son = addEnemyRow();
    son->attackType = kAttackTypeBlastProof;
    parent->sonEnemyIds = {son->enemyId};
    beginWith(parent, {kSpot});
    fire(shotRow(), kSpot);
    step();
    EXPECT_THAT(hitPoints(), ElementsAre(100, 90));

    // The explosion appears 30 to the right of the given place, hence the shift to the left. It
    // hurts the parent in two successive frames, while the blast-proof son keeps 90.
    field().play({.id = addBlastGroup(5), .at = kSpot - Point(30, 0), .attack = 5});
    framesUntil([] { return enemy(0)->getHp() < 100; });
    EXPECT_THAT(hitPoints(), ElementsAre(98, 90));
    step();
    EXPECT_THAT(hitPoints(), ElementsAre(96, 90));
}

TEST_F(Collisions, ABombShotHurtsThroughItsMirroredExplosion)
{
    beginWith(addEnemyRow(), {kSpot});
    WeaponBulletData* row = shotRow();
    row->isBomb = true;
    row->hitBlastType = addBlastGroup(5);
    battle()->addWeaponBullet(WeaponBullet::create(row, 10, kSpot.x, kSpot.y, 0, true));
    step();
    EXPECT_THAT(hitPoints(), ElementsAre(100));
    ASSERT_EQ(field().blasts().size(), 1u);
    // Mirroring moves the explosion to the left of the hit instead of the right. The hit itself
    // does no harm; the explosion carries the shot's attack of 10.
    EXPECT_EQ(field().blasts()[0]->getPosX(), kSpot.x - 30);
    EXPECT_EQ(field().blasts()[0]->getAttack(kMainWeapon), 10);
}

// Each shot leaves kMuzzle straight up, a path on which no target stands.
struct Guidance {
    const char* name;
    bool homes;
    bool withEnemy;
    bool withBoss;
    // Expected hit points after one hit of 10, from 100 for an enemy and 1000 for a boss; 0 stands
    // for a target that is absent.
    int enemyHp;
    int bossHp;
};

constexpr Guidance kGuidances[] = {
    {"HomingAtAnEnemy", true, true, false, 90, 0},
    {"HomingPrefersTheBoss", true, true, true, 100, 990},
    {"HomingAtNothing", true, false, false, 0, 0},
    {"AimedAtAnEnemy", false, true, false, 90, 0},
    {"AimedPrefersTheBoss", false, true, true, 100, 990},
    {"AimedAtNothing", false, false, false, 0, 0},
};

class GuidedShot : public Collisions, public testing::WithParamInterface<Guidance> {};

TEST_P(GuidedShot, FindsItsTargetOrFliesStraightOn)
{
    constexpr Point kMuzzle{400, 200};
    const Guidance& wanted = GetParam();
    if (wanted.withBoss)
        addBossRow(1);
    beginEndlessFight();
    ASSERT_TRUE(!wanted.withBoss || awaitBossFight());
    if (wanted.withEnemy) {
        EnemyPlane* parked = EnemyPlane::create(addEnemyRow(), battle(), 1);
        parked->initTrack({TrackGroup::create("1,0;-1,0,-1")}, kSpot.x, kSpot.y);
        field().addEnemy(parked);
    }

    WeaponBulletData* row = shotRow();
    row->speed = 10;
    const Ref<WeaponBullet> shot = fire(row, kMuzzle);
    shot->setDir(90);
    if (wanted.homes)
        shot->setFollow(0.02f);
    else
        shot->setAim();
    ASSERT_TRUE(stepUntil([&] { return shot->isDead(); }));

    EXPECT_EQ(wanted.withEnemy ? enemy(0)->getHp() : 0, wanted.enemyHp);
    EXPECT_EQ(wanted.withBoss ? boss()->getHp(0) : 0, wanted.bossHp);
    // Only a shot with a target leaves its column. Asking for the enemy is enough because no case
    // has a boss without one.
    EXPECT_EQ(std::abs(shot->getPosX() - kMuzzle.x) < 1, !wanted.withEnemy);
}

INSTANTIATE_TEST_SUITE_P(Collisions, GuidedShot, testing::ValuesIn(kGuidances),
                         [](const auto& each) { return each.param.name; });

TEST_F(Collisions, ASplittingShotIsHarmlessAndItsExplosionFiresOneBurst)
{
    beginWith(addEnemyRow(), {kSpot});
    WeaponBulletData* fragments = tables().weaponBulletDatas.emplace_back(shotRow());
    fragments->shootType = WeaponBulletData::Pattern::Fan;
    fragments->shootParams = {3, 60, 120};
    fragments->shotsPerBurst = 1;
    const int explosion = addBlastGroup(10);
    // At 25 from the enemy the shot touches it, so the untouched 100 below shows that it does no
    // harm before splitting.
    const Ref<WeaponBullet> shot = fire(shotRow(), kSpot + Point(25, 0));
    shot->setDivideData(10, explosion, 2, tables().weaponBulletDatas.count() - 1);

    ASSERT_TRUE(stepUntil([&] { return shot->isDead(); }));
    EXPECT_THAT(hitPoints(), ElementsAre(100));
    step(60);
    ASSERT_EQ(field().weaponBullets().size(), 3u);
    // The burst starts at the explosion, 30 to the right of the shot. That is 55 from the enemy,
    // out of reach, so the three fragments survive to be counted.
    EXPECT_EQ(field().weaponBullets()[1]->getPosX(), kSpot.x + 25 + 30);
    EXPECT_TRUE(field().blasts().empty());
}

TEST_F(Collisions, OnlyABossFormThatRamsCostsALifeAndItTakesNoHarm)
{
    addBossRow(2);
    // Only the second form rams, so the first contact leaves three lives and the next one two.
    tables().bossLarGroups.back()[1]->collideAttack = 100;
    beginFight();
    for (const int livesLeft : {3, 2}) {
        ASSERT_TRUE(awaitBossFight());
        // The body is not centred on the plane's position, so its offset is subtracted to lay it
        // over the boss.
        plane().initPos(Point(boss()->getPosX(), boss()->getPosY()) - plane().getBodyAEPosition());
        step();
        EXPECT_EQ(stock(kItemLife), livesLeft);
        EXPECT_EQ(boss()->getHp(boss()->getFormIndex()), 1000);
        plane().initPos(kPlanePlace);
        // Finishes off this form, so that the next round meets the following one.
        battle()->hurtBoss(1000);
    }
}

TEST_F(Collisions, AKillScoresAndInARampageTakesItsOwnBulletsAlong)
{
    beginWith(addEnemyRow(), {kSpot, {300, 500}});
    const Ref<EnemyBullet> own = addBullet({400, 700});
    const Ref<EnemyBullet> other = addBullet({400, 700});
    own->setEnemyID(enemy(0)->getId());
    other->setEnemyID(enemy(1)->getId());
    // This enemy dies before the rampage begins, so its bullet stays.
    battle()->hurtEnemy(enemy(1), 100);
    fight().isEnergy = true;
    battle()->hurtEnemy(enemy(0), 100);
    // A dead enemy refuses further damage, so it cannot score twice: two kills give 20 points.
    EXPECT_FALSE(battle()->hurtEnemy(enemy(0), 100));
    EXPECT_TRUE(own->isDead());
    EXPECT_FALSE(other->isDead());
    EXPECT_EQ(fight().score, 20);
    EXPECT_EQ(fight().kills, 2);
}

TEST_F(Collisions, EveryUnshieldedHitCostsALifeAndAShieldTakesOneInstead)
{
    beginWith(addEnemyRow(), {kSpot});
    addBullet(planeCentre(), -1, 1);
    addBullet(planeCentre(), -1, 1);
    step();
    // Two bullets in one frame cost two of the three lives.
    EXPECT_EQ(stock(kItemLife), 1);

    stock(kItemShield) = 2;
    addBullet(planeCentre());
    framesUntil([] { return GS_Game::isShowTrans(); });
    // While the transition shows, damage is refused and neither a life nor a shield is spent.
    EXPECT_FALSE(battle()->hurtPlane(100));
    EXPECT_EQ(stock(kItemLife), 1);
    EXPECT_EQ(stock(kItemShield), 1);
}

TEST_F(Collisions, ARammedPlaneWithLivesLeftFliesInAgainWithAShield)
{
    EnemyData* rammer = addEnemyRow();
    rammer->collideAttack = 200;
    rammer->collideDead = true;
    beginWith(rammer, {kSpot});
    plane().initPos(kSpot);
    step();
    EXPECT_EQ(stock(kItemLife), 2);
    EXPECT_EQ(fight().kills, 1);
    EXPECT_TRUE(stepUntil([] { return plane().isInView(); }));
    EXPECT_EQ(stock(kItemShield), 1);
    EXPECT_TRUE(plane().isShieldShown());
    EXPECT_EQ(plane().getHp(), 100);
    EXPECT_EQ(battle()->getState(), kBattleStateFight);
}

TEST_F(Collisions, TheLastLifeClearsTheFieldAndTheOfferWaitsForThePauseToEnd)
{
    beginWith(addEnemyRow(), {kSpot});
    stock(kItemLife) = 1;
    const Ref<EnemyBullet> far = addBullet({400, 700});
    addBullet(planeCentre());
    step();
    EXPECT_TRUE(far->isDead());
    EXPECT_EQ(fight().kills, 1);

    stepUntil([] { return plane().isDead() && field().blasts().empty(); });
    // Goes a little way into the wait before the offer, so that the pause interrupts it.
    step(5);
    enterBackground();
    enterForeground();
    step(60);
    EXPECT_EQ(battle()->getState(), kBattleStatePause);
    EXPECT_FALSE(battle()->hurtEnemyBullet(addBullet(kSpot, 1), 1));
    battle()->gotoGame();
    // About 25 frames of the wait are left, although 60 have passed in the pause: the count stood
    // still.
    EXPECT_NEAR(framesUntil([] { return battle()->getState() == kBattleStateRevive; }), 25, 2);
}

TEST_F(Collisions, LinkedEnemiesShareOneBeamThatHurtsAndDiesWithEither)
{
    EnemyData* row = addEnemyRow();
    row->specialType = EnemyData::Special::LaserLink;
    // The row names its own key as partner, so two enemies of the same row link up. Each could
    // claim the other, yet only one beam may result.
    row->partnerKeys = {row->linkKey};
    beginWith(row, {{100, 500}, {400, 500}});
    ASSERT_EQ(field().enemyLasers().size(), 1u);
    // Halfway between the two enemies, only the beam can touch the plane.
    plane().initPos(Point(250, 500) - plane().getBodyAEPosition());
    step();
    EXPECT_EQ(stock(kItemLife), 2);
    battle()->hurtEnemy(enemy(1), 100);
    step(2);
    EXPECT_TRUE(field().enemyLasers().empty());
}

} // namespace
