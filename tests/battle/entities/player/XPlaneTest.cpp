/*
 * Tests the player's plane with its weapons, wingmen, shield and scripted flights, without a
 * battle around it. SetUp() writes small animations and tables, registers guns whose attack values
 * identify them, and only then builds the plane, which needs that data. Tests give the plane an
 * order, run it frame by frame, and read its place, its shown tiles or the attacks of one
 * volley(). The fixture is also the plane's shield delegate and listener, so it records those
 * callbacks itself.
 */
#include "battle/entities/player/XPlane.h"

#include "battle/entities/player/Wingman.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserEntity.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "support/PlayerFixture.h"
#include "ui/input/XActionEvent.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A gun's attack tells whose it is: ten times its weapon id, plus its grade.
enum Weapon { kMain = 1, kEnergy, kWingmanMain, kWingmanEnergy };
// The written table gives each plane the same row, so this difference comes from the id alone.
constexpr int kPlaneThatNeverBanks = 3;

class Plane : public PlayerFixture, public shieldDelegate, public XActionListener {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        // The second box spans y from -20 to 30, so its centre lies 5 above the plane's origin;
        // the hit box test relies on that.
        writeAnimation("plane/hull", {-5, 25, 10, 10}, {-20, -20, 40, 50});
        writeAnimation("gameUI/effect/hero", {}, {-3, -3, 6, 6});
        for (const char* path : {"plane/escort", "bullet/flash", "gameUI/effect/sprint",
                                 "gameUI/effect/shield-player", "gameUI/effect/ca_effect"})
            writeAnimation(path, {}, {});
        writePlanes();
        writeWingmen();
        // Without shields in stock, born() brings the plane in unshielded, which the shield test
        // needs at its start.
        HeronData::sharedData()->userEntity()->itemCounts[kItemShield] = 0;
        addWeapons();
        makePlane(0);
    }

    static void writePlanes()
    {
        const bake::Cells row{int(kMain),     0.0, int(kEnergy), "hull", "hull", "flash", "flash", 0,
                              bake::Byte{-1}, 0,   80.0,         100.0,  "",     ""};
        writeTable("data/plane_data.xd", std::vector(kPlaneCount, row));
    }

    // One pair at grades 0 and 1, and no row for grade 2.
    static void writeWingmen()
    {
        const auto row = [](int grade) -> bake::Cells {
            return {bake::Short{0},
                    1,
                    bake::Short{grade},
                    std::to_string(kWingmanMain),
                    0.0,
                    std::to_string(kWingmanEnergy),
                    "escort,escort",
                    "escort;escort",
                    "50,-10",
                    "55",
                    0.0};
        };
        writeTable("data/wingman_data.xd", {row(0), row(1)});
    }

    static void addWeapons()
    {
        GameData* tables = GameData::sharedGameData();
        for (const int weapon : {kMain, kEnergy, kWingmanMain, kWingmanEnergy}) {
            for (int grade = 0; grade < Armament::kGradeCount; ++grade) {
                WeaponBulletIndex* index = WeaponBulletIndex::create();
                index->weaponId = weapon;
                index->grade = grade;
                // The count is read before the bullet row is appended, so it is the index that row
                // is about to get. No row has the id 999, and a gun still fires just one shot per
                // volley.
                index->weaponBulletIds = {tables->weaponBulletDatas.count(), 999};
                tables->weaponBulletIndexes.emplace_back(index);
                tables->weaponBulletDatas.emplace_back(shotRecord())->attackPercent =
                    (10 * weapon + grade) / 100.0f;
            }
        }
    }

    void makePlane(int id)
    {
        m_root->removeAllChildren();
        m_plane = XPlane::create(this, id);
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(m_plane);
        m_root->addChild(m_plane);
        m_plane->setListener(this);
        m_plane->setShieldDelegate(this);
        m_plane->setHp(1000);
        m_plane->initPos({240, 200});
    }

    // The attacks of the shots of one frame.
    std::vector<int> volley()
    {
        // Shots of earlier frames are dropped first, so the result covers a single frame, in
        // firing order: the plane, then its wingmen.
        m_shots.clear();
        run(m_plane);
        std::vector<int> attacks;
        for (WeaponBullet* shot : m_shots)
            attacks.push_back(shot->getAttack());
        return attacks;
    }

    Point dragTo(Point finger)
    {
        m_plane->moveToPos(finger);
        // Thirty frames are enough for the plane to catch up with the finger, so callers see its
        // resting place.
        run(m_plane, 30);
        return placeOf(m_plane);
    }

    int finishFlight()
    {
        return framesUntil(m_plane, [this] { return !m_plane->isAutoPilot(); });
    }

    void shieldClosed() override { ++m_shieldsClosed; }
    void actionPerformed(XActionEvent* event) override { m_passed = event->getSource() == m_plane; }

    XPlane* m_plane = nullptr;
    int m_shieldsClosed = 0;
    bool m_passed = false;
};

} // namespace

TEST_F(Plane, KeepsItsOffsetFromTheFingerAndLeavesABorderAsSoonAsTheFingerTurns)
{
    // The first touch only fixes the offset between finger and plane, here (40, 50), and moves
    // nothing.
    EXPECT_THAT(dragTo({200, 150}), IsAt(240, 200));
    m_plane->moveToPos({300, 150});
    run(m_plane);
    // The finger's new place puts the goal at x 340. The first frame covers 80/100 of the distance
    // of 100, the second 80/120 of the remaining 20.
    EXPECT_THAT(placeOf(m_plane), IsAt(240 + 100 * 0.8, 200));
    run(m_plane);
    EXPECT_THAT(placeOf(m_plane), IsAt(320 + 20 * 80 / 120.0, 200));

    EXPECT_THAT(dragTo({-200, 900}), IsAt(30, 770));
    // The offset is taken anew at the border: moving the finger by (10, -20) moves the plane from
    // (30, 770) to (40, 750) at once, although the finger is still far outside.
    EXPECT_THAT(dragTo({-190, 880}), IsAt(40, 750));
    // Lifting the finger discards the offset, so the next touch may land anywhere without making
    // the plane jump.
    m_plane->stopMoving();
    EXPECT_THAT(dragTo({400, 100}), IsAt(40, 750));
    // The hit box is 6 high and centred 5 above the plane's origin, so its lower edge is at 750 +
    // 5 - 3.
    EXPECT_NEAR(m_plane->getHitBox().y, 750 + 5 - 3, 0.05);
}

TEST_F(Plane, BanksATileAFrameAndLevelsOutSlowly)
{
    for (const bool slow : {false, true}) {
        Common::setLowCpu(slow);
        makePlane(0);
        m_plane->moveToPos({0, 0});
        for (const int tile : {3, 4, 5}) {
            // The finger goes to x 30, 60 and 90, one move per frame, and each move tilts the
            // plane one tile further from the level tile 2.
            m_plane->moveToPos({30 * (tile - 2), 0});
            run(m_plane);
            EXPECT_EQ(m_plane->getCurTileID(), tile);
        }
        EXPECT_THAT(showing(m_plane, "plane/hull.am"), ElementsAre(1, 5, 0));
        m_plane->stopMoving();
        // Levelling out takes 12, 9 and 6 frames. A slow device needs half as many, with 4.5
        // rounded up to 5.
        EXPECT_EQ(framesUntil(m_plane, [&] { return m_plane->getCurTileID() == 4; }), slow ? 6 : 12);
        EXPECT_EQ(framesUntil(m_plane, [&] { return m_plane->getCurTileID() == 3; }), slow ? 5 : 9);
        EXPECT_EQ(framesUntil(m_plane, [&] { return m_plane->getCurTileID() == 2; }), slow ? 3 : 6);
    }

    makePlane(kPlaneThatNeverBanks);
    m_plane->moveToPos({200, 0});
    m_plane->moveToPos({0, 0});
    run(m_plane);
    EXPECT_EQ(m_plane->getCurTileID(), 2);
}

TEST_F(Plane, FliesInSilentInvincibleAndDeafToTouches)
{
    for (const bool slow : {false, true}) {
        Common::setLowCpu(slow);
        m_plane->born();
        EXPECT_THAT(placeOf(m_plane), IsAt(240, -400));
        EXPECT_FALSE(m_plane->moveToPos({10, 10}));
        // Lifting a finger must not end the scripted flight; the checks below would fail if it
        // did.
        m_plane->stopMoving();
        EXPECT_THAT(volley(), IsEmpty());
        // The extra 1 is the frame that volley() has just run; the volley after landing adds
        // another to the sum below. Invincibility outlasts the flight.
        const int flight = 1 + finishFlight();
        EXPECT_NEAR(m_plane->getPosY(), 160, 4);
        EXPECT_THAT(volley(), ElementsAre(10));
        EXPECT_EQ(flight + 1 + framesUntil(m_plane, [&] { return m_plane->isHurtable(); }), slow ? 174 : 299);
    }
}

TEST_F(Plane, LosesAGradeAndItsWingmenWithALife)
{
    m_plane->upgradeWeapon(2);
    m_plane->upgradeWingman();
    m_plane->setUnHurtTime(0.5f);
    // The damage counts although the plane is invincible: hurt() does not ask isHurtable(), so
    // that is up to the caller. The hit points go from 1000 to 30, and the next hit makes them -5.
    m_plane->hurt(970);
    EXPECT_EQ(framesUntil(m_plane, [&] { return m_plane->isHurtable(); }), 29);

    m_plane->hurt(35);
    EXPECT_EQ(m_plane->getHp(), -5);
    EXPECT_FALSE(m_plane->isInView());
    finishFlight();
    EXPECT_TRUE(m_plane->isDead());

    m_plane->setHp(1000);
    m_plane->born();
    finishFlight();
    // Grade 2 has dropped to 1, and no wingman's shot follows the plane's.
    EXPECT_THAT(volley(), ElementsAre(11));
}

TEST_F(Plane, HealsOnlyWhenAllowedAndFillsItsBarGradually)
{
    m_plane->setHpCur(200);
    run(m_plane);
    EXPECT_FLOAT_EQ(m_plane->getHpRate(), 0.2f);
    m_plane->setHealAllowed(false);
    EXPECT_FALSE(m_plane->addHp(0.9f));
    m_plane->setHealAllowed(true);
    // The hit points jump at once from 200 to the cap of 1000, as 200 + 900 would exceed it. The
    // bar follows by 0.01 a frame, hence 80 frames.
    EXPECT_TRUE(m_plane->addHp(0.9f));
    EXPECT_EQ(m_plane->getHp(), 1000);
    EXPECT_EQ(framesUntil(m_plane, [&] { return m_plane->getHpRate() == 1; }), 80);
}

TEST_F(Plane, ShowsItsShieldOnlyWhileItIsOnAndReportsEachLossOnce)
{
    EXPECT_FALSE(m_plane->isShieldShown());
    m_plane->shieldOn(0);
    m_plane->born();
    EXPECT_FALSE(m_plane->isShieldShown());
    EXPECT_EQ(m_shieldsClosed, 0);

    HeronData::sharedData()->userEntity()->itemCounts[kItemShield] = 1;
    m_plane->born();
    EXPECT_TRUE(m_plane->isShieldShown());
    // Hits in consecutive frames belong to one loss: five calls lead to a single report, which
    // comes after the last of them.
    for (int frame = 0; frame < 5; ++frame) {
        m_plane->shieldShow();
        step();
    }
    EXPECT_EQ(m_shieldsClosed, 0);
    step(4);
    EXPECT_EQ(m_shieldsClosed, 1);
    step(20);
    EXPECT_EQ(m_shieldsClosed, 1);
    EXPECT_FALSE(m_plane->isShieldShown());
}

TEST_F(Plane, ClearsItsGrazeSparksAway)
{
    // Lets objects released earlier disappear before the count is taken.
    step();
    const int before = Object::liveCount();
    m_plane->showCTPEffect(250, 210);
    step(20);
    EXPECT_GT(Object::liveCount(), before + 8);
    step(10);
    // The sparks' texture stays cached.
    EXPECT_LE(Object::liveCount(), before + 1);
}

TEST_F(Plane, DashesUpHoversAndSinksBack)
{
    m_plane->upgradeWingman();
    m_plane->sprint(XPlane::kSprintWithLeadIn);
    run(m_plane, 300);
    EXPECT_NEAR(m_plane->getPosY(), 533, 8);
    // The wingmen's slot is 10 below the plane, but during a dash they hang 60 below it.
    EXPECT_NEAR(m_plane->getWingmen()[0]->getPosY(), m_plane->getPosY() - 60, 3);
    EXPECT_THAT(showing(m_plane, "gameUI/effect/sprint.am"), ElementsAre(3, 2, 0));

    const float top = m_plane->getPosY();
    m_plane->sprintOff();
    EXPECT_EQ(finishFlight(), 47);
    // The sinking slows down on its way: 20 frames at 10, 20 at 9 and the last 7 at 8 make the 47
    // frames, 436 points in total.
    EXPECT_NEAR(m_plane->getPosY(), top - 20 * 10 - 20 * 9 - 7 * 8, 0.01);
    step(30);
    EXPECT_THAT(showing(m_plane, "gameUI/effect/sprint.am"), IsEmpty());
    EXPECT_TRUE(m_plane->moveToPos({0, 0}));
}

TEST_F(Plane, FliesOffAndThenTellsItsListener)
{
    for (const bool slow : {false, true}) {
        Common::setLowCpu(slow);
        makePlane(0);
        m_passed = false;
        // Energy mode is requested just before leaving, and still no shot may be fired on the way
        // out.
        m_plane->energy();
        m_plane->pass();
        run(m_plane, slow ? 11 : 19);
        // The flight of 1000 points starts gently: only 1.6 of them are covered by now.
        EXPECT_THAT(placeOf(m_plane), IsAt(240, 200 + 1000 * 0.0016));
        EXPECT_EQ(framesUntil(m_plane, [&] { return m_passed; }), slow ? 44 + 17 : 76 + 29);
        EXPECT_THAT(placeOf(m_plane), IsAt(240, 1200));
        EXPECT_THAT(m_shots, IsEmpty());
    }
}

TEST_F(Plane, RaisesItsWeaponWhileItsWingmenSkipTheThirdGrade)
{
    m_plane->upgradeWingman();
    EXPECT_THAT(volley(), ElementsAre(10, 30, 30));
    EXPECT_EQ(m_plane->upgradeWeapon(1), XPlane::kUpgradeRaised);
    EXPECT_THAT(volley(), ElementsAre(11, 31, 31));
    EXPECT_EQ(m_plane->upgradeWeapon(1), XPlane::kUpgradeRaised);
    // The plane fires at grade 2 while its wingmen stay at 31; at grade 3 they catch up with 33.
    EXPECT_THAT(volley(), ElementsAre(12, 31, 31));
    EXPECT_EQ(m_plane->upgradeWeapon(2), XPlane::kUpgradeCapped);
    EXPECT_EQ(m_plane->upgradeWeapon(1), XPlane::kUpgradeAlreadyTop);
    EXPECT_THAT(volley(), ElementsAre(13, 33, 33));
}

TEST_F(Plane, OpensAndClosesEnergyMode)
{
    m_plane->upgradeWingman();
    m_plane->upgradeWeapon(1);
    m_plane->energy();
    // The old guns fire for one more frame after energy() before the energy gun takes over alone.
    // Closing has no such delay.
    EXPECT_THAT(volley(), ElementsAre(11, 31, 31));
    EXPECT_THAT(volley(), ElementsAre(21));
    EXPECT_THAT(showing(m_plane, "bullet/flash.am"), ElementsAre(11, 10));
    run(m_plane, 2 * kAnimationFrames);
    EXPECT_THAT(showing(m_plane, "plane/hull.am"), ElementsAre(1, 22, 22, 19, 19, 10, 13, 13, 16, 16, 0));
    EXPECT_THAT(showing(m_plane, "plane/escort.am"), IsEmpty());

    m_plane->deEnergy();
    EXPECT_THAT(volley(), ElementsAre(11, 31, 31));
    // Closing shows the same pieces as opening, each one tile further: 22 becomes 23, 10 becomes
    // 11.
    EXPECT_THAT(showing(m_plane, "plane/hull.am"), ElementsAre(1, 23, 23, 20, 20, 11, 14, 14, 17, 17, 0));
    run(m_plane, kAnimationFrames);
    EXPECT_THAT(showing(m_plane, "plane/hull.am"), ElementsAre(1, 2, 0));
    EXPECT_THAT(showing(m_plane, "plane/escort.am"), ElementsAre(0, 0));
}

TEST_F(Plane, TrailsItsWingmenOnMirroredSlots)
{
    m_plane->upgradeWingman();
    const auto& wingmen = m_plane->getWingmen();
    EXPECT_THAT(placeOf(wingmen.at(0)), IsAt(290, 190));
    EXPECT_THAT(placeOf(wingmen.at(1)), IsAt(190, 190));
    m_plane->moveToPos({0, 0});
    m_plane->moveToPos({100, 0});
    run(m_plane);
    // The plane covers 80 in this frame, and a wingman covers half of that.
    EXPECT_THAT(placeOf(wingmen[0]), IsAt(290 + 80 / 2, 190));
    run(m_plane, 40);
    EXPECT_THAT(placeOf(wingmen[0]), IsAt(390, 190));
}

TEST_F(Plane, GivesAnIncomingSetOfWingmenItsOwnPausesAndMode)
{
    m_plane->upgradeWingman();
    m_plane->upgradeWingman();
    m_plane->reduceWingman();
    EXPECT_THAT(volley(), ElementsAre(10, 30, 30));

    m_plane->setPauseShoot(true);
    // The pause was set before this set arrived, so the newcomers must take it over from the
    // plane.
    m_plane->upgradeWingman();
    EXPECT_THAT(volley(), IsEmpty());
    m_plane->setPauseShoot(false);

    m_plane->energy();
    run(m_plane, 2 * kAnimationFrames);
    m_plane->reduceWingman();
    m_plane->deEnergy();
    // The set arrives after energy mode has closed, so it has to fire the main gun, 30, and not
    // stay hidden.
    m_plane->upgradeWingman();
    EXPECT_THAT(volley(), ElementsAre(10, 30, 30));

    // A third step asks for grade 2, which the table lacks, so the plane is left without wingmen.
    m_plane->upgradeWingman();
    EXPECT_THAT(volley(), ElementsAre(10));
}

TEST_F(Plane, FiresFromItsNoseAlongItsHeading)
{
    m_plane->rotateToPoint({400, 200});
    volley();
    WeaponBullet* shot = m_shots.at(0);
    run(shot, 2);
    // The shot starts 30 ahead of the plane, now to its right, spends one frame appearing and
    // moves 10 in the second.
    EXPECT_THAT(placeOf(shot), IsAt(240 + 30 + 10, 200));
}
