/*
 * Flies single enemy bullets and compares position, direction, animation and life with values
 * worked out from the data row. A test edits the row in m_data, fires with fire(), then advances
 * the bullet with run() or runUntil(). Several cases run at both frame rates, where a slow device
 * takes half the frames with double the movement and must end in the same place.
 */
#include "battle/entities/enemy/EnemyBullet.h"

#include "anim/AnimationElement.h"
#include "services/Common.h"
#include "support/EnemyFixture.h"

using namespace engine;

namespace {

constexpr Point kStart{240, 600};

class EnemyBullets : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        m_data = addBulletRow();
    }

    // The row has to be edited before this call. shotIndex is the bullet's number in its series,
    // from 0; it selects the offset, the extra speed and the animation variant.
    EnemyBullet* fire(Point at = kStart, int shotIndex = 0)
    {
        EnemyBullet* bullet =
            EnemyBullet::create(m_data, 100, at.x, at.y, EnemyBullet::kOwnerEnemy, shotIndex);
        m_root->addChild(bullet);
        return bullet;
    }

    BulletData* m_data = nullptr;
};

TEST_F(EnemyBullets, LaterVolleysAreFasterAndTakeTheirOffsetAtBothFrameRates)
{
    m_data->speedStep = 1;
    m_data->offsets = {{10, 5}, {-10, 5}};
    for (bool slow : {false, true}) {
        Common::setLowCpu(slow);
        EnemyBullet* bullet = fire(kStart, 3);
        run(bullet, slow ? 5 : 10);
        // Shot 3 takes offset 3 % 2 = 1, whose y counts downwards. Its speed is 4 + 3 x 1 = 7, so
        // ten frames, or five of double length, cover 70.
        EXPECT_EQ(bullet->getPosition(), kStart + Point(-10, -5 - 70));
    }
    EnemyBullet* aimed = fire(kStart, 3);
    aimed->setAim(0, 0);
    // Aiming sets the velocity from the row's own speed of 4, without the 3 that the shot index
    // added.
    EXPECT_NEAR(aimed->getVelocity().length(), 4, 1e-4);
}

TEST_F(EnemyBullets, AccelerationStartsLateAndRunsOut)
{
    m_data->hasAccelStart = m_data->hasAccelCount = true;
    m_data->accelStart = 2;
    m_data->accelCount = 3;
    m_data->acceleration = 1;
    EnemyBullet* bullet = fire();
    run(bullet, 7);
    // Three moves pass at the starting speed, three more gain 1 apiece, and the speed then stays
    // at 7.
    EXPECT_EQ(bullet->getPosY(), kStart.y - (4 + 4 + 4 + 5 + 6 + 7 + 7));
}

TEST_F(EnemyBullets, BouncesOffWallsUntilNoneAreLeft)
{
    m_data->bounceCount = 2;
    m_data->turnSprite = true;
    // Moves the side walls 20 outside the 480-wide view, to x = -20 and x = 500.
    EnemyBullet::viewOffX = 20;
    EnemyBullet* bullet = fire({498, 840});
    bullet->setDir(30);
    run(bullet, 1);
    // The move of 4 x cos 30 = 3.46 would reach 501.46, so the bullet is put back on the wall and
    // its direction becomes 180 - 30 = 150. It climbs 2 a frame and meets the top at 854 within
    // the next seven frames, which turns 150 into 210.
    EXPECT_EQ(bullet->getPosX(), 500);
    EXPECT_EQ(bullet->getDir(), 150);
    run(bullet, 7);
    EXPECT_EQ(bullet->getDir(), 210);
    // The picture faces down at rotation 0, so direction 210 needs -(210 + 90).
    EXPECT_EQ(playerOf(bullet)->getRotation(), -300);
    EXPECT_GT(runUntil(bullet, [&] { return !bullet->isInView(0, 0, 480, 854); }), 0);
    // Both bounces are spent, so it passes the left wall and flies out. The tolerance is one frame
    // of travel.
    EXPECT_NEAR(bullet->getPosX(), -30 - kBodyBox.maxX(), kBulletSpeed);

    // One move passes the left wall and the floor together, so both parts of the velocity turn. If
    // that cost two bounces, the right wall could not turn the bullet back afterwards.
    EnemyBullet* cornered = fire({-19, 1});
    cornered->setVelocity(-3, -3);
    run(cornered, 1);
    EXPECT_EQ(cornered->getVelocity(), Point(3, 3));
    EXPECT_GT(runUntil(cornered, [&] { return cornered->getVelocity().x < 0; }), 0)
        << "a corner costs one bounce";
}

TEST_F(EnemyBullets, HoldsADirectionThenResumesAtTheSpeedItHas)
{
    m_data->hasDirHold = m_data->hasAccelStart = m_data->hasAccelCount = true;
    m_data->dirHoldFrames = 20;
    m_data->dirHoldAnimId = 4;
    m_data->accelStart = 19;
    m_data->accelCount = 1;
    m_data->acceleration = 1;
    EnemyBullet* bullet = fire();
    run(bullet, 19);
    EXPECT_EQ(playerOf(bullet)->getAnimationId(), 4);
    run(bullet, 3);
    // Twenty held frames at speed 4 go 80 to the right. The speed rises to 5 as the hold ends, and
    // the last two frames go 10 down.
    EXPECT_EQ(bullet->getPosition(), kStart + Point(80, -10));
    EXPECT_EQ(playerOf(bullet)->getAnimationId(), 0);
}

TEST_F(EnemyBullets, FollowsFromTheSecondPositionOn)
{
    m_data->speed = 0;
    m_data->followFrames = 2;
    EnemyBullet* bullet = fire();
    // The first position is just remembered, and the second moves the bullet by the difference,
    // (30, -10). With a speed of 0 nothing else moves it.
    bullet->setFollowPos(100, 100);
    bullet->setFollowPos(130, 90);
    EXPECT_EQ(bullet->getPosition(), kStart + Point(30, -10));
    run(bullet, 3);
    // Three frames are run against a count of two, to show that it stops at 0.
    EXPECT_EQ(bullet->getFollowFrames(), 0);
}

TEST_F(EnemyBullets, AnimationModes)
{
    using enum BulletData::AnimMode;
    const struct {
        BulletData::AnimMode mode;
        signed char variants;
        int laterId;
        bool stillPlaying;
    } cases[] = {{Loop, 1, 1, true},
                 {Once, 1, 1, false},
                 {OnceThenLoop, 1, 2, true},
                 {Variants, 3, 3, true},
                 {Variants, 0, 1, true}};
    m_data->animId = 1;
    for (const auto& each : cases) {
        m_data->animMode = each.mode;
        m_data->animVariants = each.variants;
        // Shot 5 of three variants plays animation 1 + 5 % 3 = 3. With no variants the row's own
        // animation is played, as there is nothing to divide by.
        EnemyBullet* bullet = fire(kStart, 5);
        run(bullet, 40);
        EXPECT_EQ(playerOf(bullet)->getAnimationId(), each.laterId);
        EXPECT_EQ(playerOf(bullet)->isPlaying(), each.stillPlaying);
    }
}

TEST_F(EnemyBullets, LaserPlaysItsAnimationsThenDies)
{
    for (bool slow : {false, true}) {
        Common::setLowCpu(slow);
        const int framesPerTick = slow ? 1 : 2;
        EnemyBullet* laser = fire();
        // Animation 3 plays twice and animation 4 once: 8 ticks and 5 ticks, 13 in all. A tick is
        // two frames at the full rate and one on a slow device.
        laser->setLaser({3, 4}, {2, 1});
        EXPECT_EQ(laser->getLaserFrames(), 13 * framesPerTick);
        EXPECT_EQ(runUntil(laser, [&] { return playerOf(laser)->getAnimationId() == 4; }), 8 * framesPerTick);
        EXPECT_EQ(runUntil(laser, [&] { return laser->isDead(); }), 5 * framesPerTick);
    }
}

TEST_F(EnemyBullets, NoLaserLivesForEver)
{
    EnemyBullet* unplayable = fire();
    // The file has no animation 99. A laser without a playable animation has no end to wait for,
    // so it has to die at once.
    unplayable->setLaser({99}, {1});
    EXPECT_TRUE(unplayable->isDead());

    m_data->hasDirHold = true;
    m_data->dirHoldFrames = 3;
    EnemyBullet* held = fire();
    // Here a direction hold interrupts the laser and its second animation is missing, yet it still
    // has to run out.
    held->setLaser({3, 99}, {1, 1});
    EXPECT_GT(runUntil(held, [&] { return held->isDead(); }), 0);
}

TEST_F(EnemyBullets, ShareTheirPicturesUntilTheCacheIsPurged)
{
    const auto namesOf = [](EnemyBullet* bullet) { return &playerOf(bullet)->getTextureNames(); };
    // The reference keeps the first bullet alive, so its list of names can still be compared by
    // address after the purge.
    const Ref<EnemyBullet> first = fire();
    EXPECT_EQ(namesOf(fire()), namesOf(first)) << "firing must not build paths";
    EnemyBullet::purgeCache();
    EXPECT_NE(namesOf(fire()), namesOf(first));
}

TEST_F(EnemyBullets, CanBeShotDown)
{
    m_data->hp = 50;
    EnemyBullet* bullet = fire();
    EXPECT_TRUE(bullet->hurt(30));
    EXPECT_FALSE(bullet->isDead());
    // 30 and 20 use up the 50 exactly, which is enough to kill; a dead bullet then refuses further
    // hits.
    EXPECT_TRUE(bullet->hurt(20));
    EXPECT_TRUE(bullet->isDead());
    EXPECT_FALSE(bullet->hurt(30));
}

} // namespace
