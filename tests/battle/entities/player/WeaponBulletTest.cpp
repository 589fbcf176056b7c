/*
 * Tests single player shots outside a battle: flight, homing, piercing, counters and lasers. Tests
 * edit the shared record, let shot() build a bullet from it, then step the bullet by hand and
 * compare its place, attack or shown tiles. Offset and animation are settled when the bullet is
 * created, so the record must be filled in before that. Expected distances rest on the record's
 * speed, 10 points up per frame.
 */
#include "battle/entities/player/WeaponBullet.h"

#include "battle/entities/player/WeaponBulletAnim.h"
#include "services/Common.h"
#include "support/PlayerFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Shots : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        m_record = shotRecord();
    }

    // A shot at (200, 100) that has spent its first frame appearing.
    WeaponBullet* shot(int index = 0, bool mirror = false)
    {
        // The frame run here does not move the bullet, so distances start from (200, 100).
        WeaponBullet* made = WeaponBullet::create(m_record, 400, 200, 100, index, mirror);
        m_root->addChild(made);
        run(made);
        return made;
    }

    Ref<WeaponBulletData> m_record;
};

} // namespace

TEST_F(Shots, FlyAndHoverTheSameWayInHalfTheFramesOnASlowDevice)
{
    for (const bool slow : {false, true}) {
        Common::setLowCpu(slow);
        WeaponBullet* hovering = shot();
        hovering->setStandby(20, 40, 0);
        // The drift of 40 to the left takes 20 frames, or 10 on a slow device; the next frame
        // climbs 10 or 20, keeping the speed per second equal.
        run(hovering, slow ? 10 : 20);
        EXPECT_THAT(placeOf(hovering), IsAt(160, 100));
        run(hovering);
        EXPECT_THAT(placeOf(hovering), IsAt(160, slow ? 120 : 110));

        WeaponBullet* curving = shot();
        curving->setBezier(0, 0, 10, 0, 20, 0, 30, 0, 0.25f);
        // The curve's parameter runs 0, 0.25, 0.5, 0.75, 1, hence five frames; doubled steps of 0,
        // 0.5, 1 need three. Afterwards the bullet flies on along the curve's direction.
        run(curving, slow ? 3 : 5);
        EXPECT_THAT(placeOf(curving), IsAt(230, 100));
        run(curving);
        EXPECT_THAT(placeOf(curving), IsAt(slow ? 250 : 240, 100));
    }
}

TEST_F(Shots, AccelerateForTheRecordsFramesAndSlowInsideATarget)
{
    m_record->hasAccelStart = m_record->hasAccelCount = true;
    m_record->accelStart = 2;
    m_record->accelCount = 2;
    m_record->acceleration = 5;
    m_record->slowFactor = 0.25f;
    WeaponBullet* bullet = shot();
    run(bullet, 6);
    EXPECT_EQ(bullet->getPosY(), 100 + 10 + 10 + 10 + 15 + 20 + 20);
    bullet->setSlowed(true);
    // The speed has grown from 10 to 20 and the bullet stands at 185; a quarter of 20 adds 5.
    run(bullet);
    EXPECT_EQ(bullet->getPosY(), 190);
}

TEST_F(Shots, TakeOffsetAndAnimationFromTheirIndex)
{
    m_record->offsets = {{10, 5}, {-30, 0}};
    m_record->animId = 4;
    m_record->animMode = WeaponBulletData::AnimMode::Variants;
    m_record->animVariants = 3;
    // Index 2 wraps around to the first offset, whose y is subtracted. Index 3 takes the second,
    // and mirroring turns -30 into +30.
    EXPECT_THAT(placeOf(shot(2)), IsAt(210, 95));
    EXPECT_THAT(placeOf(shot(3, true)), IsAt(230, 100));
    m_record->animVariants = 0;
    shot(5);
    m_record->animMode = WeaponBulletData::AnimMode::OnceThenLoop;
    run(shot(), 3 * kAnimationFrames);
    // Variants add the index modulo their count: 4 + 2 % 3 = 6, then 4 + 3 % 3 = 4. A count of
    // zero must not be divided by and leaves 4. The last shot has played 4 once and now loops 5.
    EXPECT_THAT(showing(m_root, "bullet/shot.am"), ElementsAre(6, 4, 4, 5));
}

TEST_F(Shots, HomeOnTheFirstEnemyOfferedAndLeadTheirChainEvenWhenGone)
{
    Ref<WeaponBullet> link = shot();
    WeaponBullet* leader = shot();
    link->setFollowFather(leader);
    link->setFollow(0.25f);
    leader->setFollow(0.25f);
    // The first id offered stays the target: a second call with 7 moves the goal, while 8 is
    // ignored. The first aim direction wins as well.
    leader->setFollowEnd(7, 0, 0);
    leader->setFollowEnd(7, 50, 600);
    leader->setFollowEnd(8, 400, 400);
    leader->setAimDir(30);
    leader->setAimDir(150);
    leader->removeFromParent();
    step();

    link->setFollowChildEnd();
    run(link, 5);
    EXPECT_THAT(placeOf(link), IsAt(50, 600));
    link->setFollowChildDir();
    EXPECT_EQ(link->getDir(), 30);
}

TEST_F(Shots, ThatHaveGivenUpKeepTheirCourse)
{
    WeaponBullet* bullet = shot();
    bullet->setFollow(0.5f);
    // Giving up is final, so target 3 is ignored and the bullet ends straight above its start.
    bullet->setFollowEnd(WeaponBullet::kGivenUp, 0, 0);
    bullet->setFollowEnd(3, 0, 0);
    run(bullet, 3);
    EXPECT_THAT(placeOf(bullet), IsAt(200, 1200));
}

TEST_F(Shots, PierceByTheirRecord)
{
    m_record->pierceInterval = 4;
    m_record->damageDrop = 0.25f;
    m_record->oncePerTarget = true;
    WeaponBullet* bullet = shot();
    EXPECT_TRUE(bullet->isDamage());
    bullet->resetDamageCount();
    EXPECT_EQ(framesUntil(bullet, [&] { return bullet->isDamage(); }), 4);

    // Each hit takes a quarter of the original 400, not of the remainder, and the attack stops at
    // zero.
    for (const int attack : {400, 300, 200, 100, 0, 0}) {
        EXPECT_EQ(bullet->getAttack(), attack);
        bullet->countHit();
    }
    Node* enemy = Node::create();
    // Asking also records the enemy, so the second answer differs.
    EXPECT_FALSE(bullet->isThroughOnce(enemy));
    EXPECT_TRUE(bullet->isThroughOnce(enemy));
    EXPECT_FALSE(bullet->isThroughOnce(Node::create()));
}

TEST_F(Shots, CountTheirTrailLifetimeAndMargin)
{
    m_record->trailInterval = 6;
    m_record->trailBlastType = 3;
    m_record->selfDestructFrames = 20;
    WeaponBullet* bullet = shot();
    EXPECT_EQ(framesUntil(bullet, [&] { return bullet->isPassBlast(); }), 7);
    EXPECT_EQ(framesUntil(bullet, [&] { return bullet->isPassBlast(); }), 6);
    // The 13 frames spent on the two trail checks count towards the lifetime too, leaving 8 of 21.
    EXPECT_EQ(framesUntil(bullet, [&] { return bullet->isSuicideBomb(); }), 21 - 13);
    framesUntil(bullet, [&] { return !bullet->isInView(0, 0, 480, 800); });
    EXPECT_EQ(bullet->getPosY(), 860);
}

TEST_F(Shots, DrawATiledLaserOnlyAsFarAsItReaches)
{
    m_record->speed = 0;
    WeaponBullet* laser = shot();
    laser->setLaser(1, 7);
    EXPECT_EQ(laser->getAttackHeight(), 840);
    run(laser, 2);
    // A shortened height lasts until the laser's next frame, which restores 800, so it is set
    // after run() and before render(). From y 100 it reaches 400.
    laser->setLaserHeight(300);
    laser->setLaserAEScissor();
    render();
    for (const int y : {102, 250, 397})
        EXPECT_TRUE(shows(200, y, kWhite)) << y;
    for (const int y : {97, 403})
        EXPECT_TRUE(shows(200, y, kBlack)) << y;
    run(laser);
    EXPECT_EQ(laser->getLaserHeight(), 800);
}

TEST_F(Shots, SurviveAFlatTileAndAMissingAnimation)
{
    writeAnimation("bullet/flat", {}, {});
    m_record->setAnimation("bullet/", "flat", "flat");
    WeaponBullet* laser = shot();
    laser->setLaser(1, 7);
    EXPECT_EQ(laser->getAttackHeight(), 0);
    m_record->setAnimation("bullet/", "absent", "absent");
    EXPECT_FALSE(WeaponBullet::create(m_record, 1, 0, 0, 0, false));
}

TEST_F(Shots, GatherALasersBlastAndDischargeIt)
{
    writeAnimation("bullet/glow", {}, {});
    m_record->endEffectName = "glow.am";
    m_record->endEffectFile = "bullet/glow.am";
    m_record->endEffectImageFiles = {"bullet/glow.png"};
    m_record->laserHurtDelay = 10;
    m_record->laserHurtValue = 2;
    WeaponBullet* laser = shot();
    laser->setLaser(0, 0);
    EXPECT_EQ(framesUntil(laser, [&] { return laser->needsBlastEffect(); }), 10);

    WeaponBulletAnim* glow = WeaponBulletAnim::create(laser, 0, 0, 1);
    laser->setBlastEffect(glow);
    // The tilt is set anew on each poll, as the glow is stepped; the blast starts to hurt after
    // one pass of the animation.
    const auto followTilt = [&] {
        glow->setCurIndex(2);
        return laser->isLaserBlastHurt();
    };
    EXPECT_EQ(framesUntil(glow, followTilt), kAnimationFrames);
    EXPECT_THAT(showing(glow, "bullet/glow.am"), testing::Contains(7));

    glow->open(2);
    EXPECT_FALSE(laser->getBlastEffect());
    EXPECT_THAT(showing(glow, "bullet/glow.am"), ElementsAre(8));
    EXPECT_EQ(framesUntil(glow, [&] { return glow->isDead(); }), kAnimationFrames);

    glow = WeaponBulletAnim::create(laser, 0, 0, 0);
    // A glow still attached dies with its laser, unlike one that open() has released.
    laser->setBlastEffect(glow);
    laser->die();
    EXPECT_TRUE(glow->isDead());
}

TEST_F(Shots, GiveNoBlastToALaserWithoutADelayOnASlowDevice)
{
    Common::setLowCpu(true);
    m_record->laserHurtValue = 2;
    WeaponBullet* laser = shot();
    laser->setLaser(0, 0);
    run(laser, 3);
    EXPECT_FALSE(laser->needsBlastEffect());
}
