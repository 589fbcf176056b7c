/*
 * Fires the guns of enemies and bosses and checks where, when and how their bullets leave. A gun
 * takes its timing and bullet row from a text and its pattern from that row in GameData; the
 * fixture is its delegate, so the bullets arrive in m_bullets. expectPattern installs one row,
 * fires volley after volley, moves the plane after the first and compares offsets and velocities.
 * timeline checks timing instead, by noting the frames on which m_bullets grows.
 */
#include "battle/entities/enemy/AttackPoint.h"

#include "battle/entities/enemy/EnemyPlane.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "support/EnemyFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Point kGun{240, 600};
// The plane is 300 to the right and 400 below for the first volley, then as far to the left.
constexpr Point kFirstTarget = kGun + Point(300, -400);
constexpr Point kLaterTarget = kGun + Point(-300, -400);
constexpr float kFirstAim = -53.130f;
// The direction is also -126.87, but some patterns cut angles to whole degrees, and -126 would be
// 234 where 233 is expected.
constexpr float kLaterAim = 233.130f;

// A bullet as it leaves the gun. A bare number is a direction, from the gun itself and at the usual speed.
struct Shot {
    Shot(double degrees, Point from = {}, float speed = 4)
        : offset(from),
          velocity(Point(cos(degrees * kRadiansPerDegree), sin(degrees * kRadiansPerDegree)) * speed)
    {
    }

    Point offset;
    Point velocity;
};

Shot moving(float vx, float vy)
{
    Shot shot(0);
    shot.velocity = {vx, vy};
    return shot;
}

Shot from(float x, float y, float degrees)
{
    return {degrees, Point(x, y)};
}

Shot atSpeed(float speed, float degrees)
{
    return {degrees, Point(), speed};
}

// params go into the bullet row. volleys holds a list of bullets per volley, in the order they are
// fired; an empty list is a volley that fires nothing yet is counted.
struct PatternCase {
    const char* name;
    int shootType;
    std::vector<float> params;
    std::vector<std::vector<Shot>> volleys;
};

class EnemyGuns : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        m_enemyData = enemyRow();
        m_owner = spawn(m_enemyData, kGun);
    }

    Ref<AttackPoint> gun(const std::string& parameters, const char* position = "0,0")
    {
        return armed(AttackPoint::create(m_owner, EnemyAttackPointData::create(position, parameters, 1)));
    }
    Ref<AttackPoint> bossGun(const char* text)
    {
        return armed(AttackPoint::create(m_owner, BossAttackPointData::create(text, 1)));
    }
    // Needed before the first cycle, as bullets reach the tests through the delegate.
    AttackPoint* armed(AttackPoint* made)
    {
        made->setDelegate(this);
        return made;
    }

    // The frames of its life on which the gun fires, and last the one on which it is done.
    std::vector<int> timeline(AttackPoint* gun)
    {
        std::vector<int> frames;
        for (int frame = 1; frame < 1000 && !gun->isAttackOver(); ++frame) {
            const size_t before = m_bullets.size();
            gun->cycle(0);
            if (m_bullets.size() > before || gun->isAttackOver())
                frames.push_back(frame);
        }
        return frames;
    }

    void expectPattern(const PatternCase& pattern)
    {
        // The new row has to be number 0, which the gun below names.
        GameData::sharedGameData()->bulletDatas.clear();
        addBulletRow(pattern.shootType, pattern.params);
        // No delay, bullet row 0, as many volleys as expected and no pause, so that one cycle is
        // one volley.
        const Ref<AttackPoint> firing = gun("0,0," + std::to_string(pattern.volleys.size()) + ",0");
        movePlane(kFirstTarget);
        for (int volley = 0; const auto& expected : pattern.volleys) {
            SCOPED_TRACE(std::string(pattern.name) + ", volley " + std::to_string(volley++));
            m_bullets.clear();
            firing->cycle(0);
            // From the second volley on the plane is elsewhere, which tells a gun that follows it
            // from one that keeps its aim.
            movePlane(kLaterTarget);
            // A wrong count returns from this helper before m_bullets is read past its end; the
            // caller still goes on to the next pattern.
            ASSERT_EQ(m_bullets.size(), expected.size());
            for (size_t k = 0; const Shot& shot : expected) {
                const EnemyBullet& bullet = *m_bullets[k++];
                EXPECT_LT((bullet.getPosition() - kGun - shot.offset).length(), 0.01f) << "bullet " << k;
                EXPECT_LT((bullet.getVelocity() - shot.velocity).length(), 0.002f)
                    << "bullet " << k << " heads " << bullet.getDir();
            }
        }
        firing->cycle(0);
        EXPECT_TRUE(firing->isAttackOver()) << pattern.name;
    }

    EnemyData* m_enemyData = nullptr;
    EnemyPlane* m_owner = nullptr;
};

TEST_F(EnemyGuns, PlainPatterns)
{
    // Some values follow from rounding or overshoot. A fan of 4 from 60 to 122 steps by 62 / 3,
    // cut to 20, and ends at 120. The sweep from 0 to 25 by 10 reaches 30 before it turns. The
    // velocity ramp adds hundredths: -1 + 50 / 100 = -0.5 and -3 - 25 / 100 = -3.25. The spin
    // starts in the middle, 7.5, and adds 2.5, 3.5 and 4.5; past its limit of 4 the step shrinks
    // again to 3.5.
    for (const PatternCase& pattern : std::initializer_list<PatternCase>{
             {"single", 0, {}, {{-90}, {-90}}},
             {"fan steps in whole degrees", 2, {4, 60, 122}, {{60, 80, 100, 120}}},
             {"fan of one rounds its middle down", 2, {1, -100, -81}, {{-91}}},
             {"fan on an arc",
              2,
              {3, -180, 0, 10},
              {{from(-10, 10, -180), from(0, 0, -90), from(10, 10, 0)}}},
             {"fan of one at the arc's centre", 2, {1, -180, 0, 10}, {{from(0, 10, -90)}}},
             {"turning fan", 3, {3, 0, 20, 15}, {{0, 10, 20}, {15, 25, 35}, {30, 40, 50}}},
             {"turning fan of one", 3, {1, 0, 20, 15}, {{10}, {25}}},
             {"sweep overshoots", 4, {0, 25, 10}, {{0}, {10}, {20}, {30}, {20}, {10}, {0}, {10}}},
             {"sweep downward", 4, {20, 0, 10}, {{20}, {10}, {0}, {10}, {20}, {10}}},
             {"alternating fan", 5, {4, 60, 120}, {{60, 80, 100, 120}, {60, 90, 120}, {60, 80, 100, 120}}},
             {"alternating fan of one", 5, {1, 60, 120}, {{90}, {}}},
             {"two speeds",
              6,
              {3, 60, 120, 50},
              {{60, 90, 120}, {atSpeed(6, 60), atSpeed(6, 120)}, {60, 90, 120}}},
             {"velocity ramp", 7, {-1, 50, -3, -25}, {{moving(-1, -3)}, {moving(-0.5f, -3.25f)}}},
             {"cross",
              8,
              {50, 1, 0},
              {{-90, 90, 0, 180}, {moving(0.5f, -4), moving(-0.5f, 4), moving(4, 0.5f), moving(-4, -0.5f)}}},
             {"diagonals",
              8,
              {100, 0, 1},
              {{moving(4, -4), moving(4, 4), moving(-4, -4), moving(-4, 4)},
               {moving(4.707f, -3.293f), moving(3.293f, 4.707f), moving(-3.293f, -4.707f),
                moving(-4.707f, 3.293f)}}},
             {"row", 9, {4, 15}, {{from(-22, 0, -90), from(-7, 0, -90), from(8, 0, -90), from(23, 0, -90)}}},
             {"centred fan", 13, {4, 60, 120}, {{60, 80, 100, 120}, {70, 90, 110}}},
             {"sweeping fan", 17, {3, 0, 25, -5, 5, 5}, {{-5, 7, 20}, {0, 12, 25}, {5, 17, 30}, {0, 12, 25}}},
             {"sweeping fan of one", 17, {1, 0, 21, 0, 10, 10}, {{10}, {20}, {10}, {20}}},
             {"spin turns back at its limit",
              19,
              {1, 0, 15, 2.5f, 1, 4},
              {{7.5}, {10}, {13.5}, {18}, {21.5}}},
             {"spin changes bullet by bullet", 19, {2, 0, 90, 1, 0.5f, 100}, {{0, 90}, {1, 91.5}, {3, 94}}},
         })
        expectPattern(pattern);
}

TEST_F(EnemyGuns, AimedPatterns)
{
    // In the plain fan the angle is added to the aim and the sum is cut toward 0: -53.13 + 60 =
    // 6.87 gives 6, not 7. The sweeping and spinning fans keep the fraction, as in -63.13. The
    // fan's fourth number is its radius, so the flag that keeps the aim is the fifth.
    for (const PatternCase& pattern : std::initializer_list<PatternCase>{
             {"single", 1, {}, {{kFirstAim}, {kLaterAim}}},
             {"single keeps its aim", 1, {1}, {{kFirstAim}, {kFirstAim}}},
             {"row",
              10,
              {2, 20},
              {{from(-10, 0, kFirstAim), from(10, 0, kFirstAim)},
               {from(-10, 0, kLaterAim), from(10, 0, kLaterAim)}}},
             {"row keeps its aim", 10, {1, 20, 1}, {{kFirstAim}, {kFirstAim}}},
             {"fan", 11, {3, -20, 20}, {{-73, -53, -33}, {213, 233, 253}}},
             {"fan keeps its aim, truncated toward 0", 11, {2, 0, 60, 0, 1}, {{-53, 6}, {-53, 6}}},
             {"fan's radius is no aim flag",
              11,
              {1, -37, -37, 10},
              {{from(0, 10, -90)}, {from(9.613f, 2.756f, 196)}}},
             {"alternating fan", 12, {3, -20, 20, 0}, {{-73, -53, -33}, {213, 253}}},
             {"alternating fan keeps its aim", 12, {3, -20, 20, 1}, {{-73, -53, -33}, {-73, -33}}},
             {"centred fan", 14, {2, -20, 20}, {{-73, -33}, {233}}},
             {"centred fan keeps its aim", 14, {3, -20, 20, 1}, {{-73, -53, -33}, {-63, -43}}},
             {"turning fan", 15, {2, -10, 10, 5}, {{-63, -43}, {228, 248}}},
             {"turning fan keeps its aim", 15, {2, -10, 10, 5, 1}, {{-63, -43}, {-58, -38}}},
             {"sweep", 16, {-10, 10, 10}, {{-63}, {-53}, {-43}, {-53}}},
             {"sweeping fan",
              18,
              {2, -10, 10, 0, 10, 10},
              {{-63.13, -43.13}, {-53.13, -33.13}, {-63.13, -43.13}}},
             {"spinning fan", 20, {2, -10, 10, 2, 0, 100}, {{-63.13, -43.13}, {-61.13, -41.13}}},
         })
        expectPattern(pattern);
}

TEST_F(EnemyGuns, BadPatternsFireNothingButCountTheirVolleys)
{
    expectPattern({"unknown type", 22, {1, 2, 3}, {{}, {}}});
    // Indexed by type. The loop starts at 2, because types 0 and 1 need no parameters.
    const int required[] = {0, 0, 3, 4, 3, 3, 4, 4, 3, 2, 2, 3, 3, 3, 3, 4, 3, 6, 6, 6, 6, 2};
    for (int type = 2; type <= 21; ++type)
        expectPattern({"one parameter short", type, std::vector<float>(required[type] - 1, 2), {{}, {}}});
    // Types whose first parameter is a count. The sweep, 4, and the velocity ramp, 7, are not
    // among them: theirs is an angle or a velocity.
    for (int type : {2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20})
        expectPattern({"a count of 0", type, {0, 10, 20, 1, 1, 1}, {{}, {}}});
}

TEST_F(EnemyGuns, TimingAtBothFrameRates)
{
    addBulletRow();
    const Ref<AttackPoint> fast = gun("0.5,0,3,0.2");
    // Half a second is 29 frames and 0.2 seconds 11, so the volleys fall on 29, 40 and 51 and the
    // gun is done on 52.
    EXPECT_THAT(timeline(fast), ElementsAre(29, 40, 51, 52));
    fast->reset();
    EXPECT_THAT(timeline(fast), ElementsAre(29, 40, 51, 52));
    Common::setLowCpu(true);
    EXPECT_THAT(timeline(gun("0.5,0,3,0.25")), ElementsAre(17, 25, 33, 34));
}

TEST_F(EnemyGuns, BulletsCarryTheirShareOfTheAttackAndTheirOwner)
{
    addBulletRow();
    gun("0,0,1,0,80", "10,-30")->cycle(0);
    // Both guns sit on the same plane, yet the boss gun's bullet carries neither its id nor a
    // share of attack.
    bossGun("0,0;0,0,1,0")->cycle(0);
    ASSERT_EQ(m_bullets.size(), 2u);
    EXPECT_EQ(m_bullets[0]->getPosition(), kGun + Point(10, -30));
    EXPECT_EQ(m_bullets[0]->getAttack(), 40);
    EXPECT_EQ(m_bullets[0]->getEnemyID(), m_owner->getId());
    EXPECT_EQ(m_bullets[1]->getAttack(), 0);
    EXPECT_EQ(m_bullets[1]->getEnemyID(), EnemyBullet::kNoEnemy);
    EXPECT_EQ(m_bullets[1]->getOwnerType(), EnemyBullet::kOwnerBoss);
}

TEST_F(EnemyGuns, BossGunRunsItsStepsAndWaitsForALaser)
{
    addBulletRow();
    // Row 1, the laser of the second step. It is fired on frame 9 and holds the gun until 35, the
    // step with row 99 takes 36, the last bullet leaves on 37 and the gun is done on 38.
    addBulletRow(21, {3, 2, 4, 1});
    // The laser plays 4 + 4 + 5 ticks, so 26 frames; the step with a bullet outside the table passes in one.
    EXPECT_THAT(timeline(bossGun("0,0;0,0,2,0;0.11,1,1,0;9,99,5,9;0,0,1,0")), ElementsAre(1, 2, 9, 37, 38));
    EXPECT_TRUE(m_bullets[2]->isLaser());
    EXPECT_THAT(timeline(gun("9,99,5,9")), ElementsAre(1));
}

TEST_F(EnemyGuns, TurretFiresFromTheEndOfItsBarrel)
{
    addBulletRow();
    m_enemyData->attackType = kAttackTypeTurret;
    movePlane(kFirstTarget);
    gun("0,0,1,0", "99,-21")->cycle(0);
    // Twenty points from the gun towards the plane, (300, -400) / 500 * 20, and not at the offset
    // 99,-21 of its text.
    EXPECT_EQ(m_bullets.at(0)->getPosition(), kGun + Point(12, -16));
}

TEST_F(EnemyGuns, SpawningOnTheTargetFollowsItUnlessTakenOnce)
{
    BulletData* data = addBulletRow();
    data->spawnAtTarget = true;
    for (bool once : {false, true}) {
        data->aimOncePerVolley = once;
        const Ref<AttackPoint> firing = gun("0,0,2,0");
        for (Point target : {kFirstTarget, kLaterTarget}) {
            movePlane(target);
            firing->cycle(0);
        }
        // The last bullet is from the second volley, when the plane was at kLaterTarget.
        EXPECT_EQ(m_bullets.back()->getPosition(), once ? kFirstTarget : kLaterTarget);
    }
}

TEST_F(EnemyGuns, AnAimedHoldPointsAtWhereThePlaneWas)
{
    BulletData* data = addBulletRow();
    data->hasDirHold = data->dirHoldFlag = true;
    data->dirHoldFrames = 5;
    movePlane(kFirstTarget);
    gun("0,0,1,0")->cycle(0);
    movePlane(kLaterTarget);
    // Fired at the first place and cycled after the move: the hold has to use the aim taken at
    // firing.
    m_bullets.at(0)->cycle(0);
    EXPECT_NEAR(m_bullets[0]->getDir(), kFirstAim, 0.01);
}

} // namespace
