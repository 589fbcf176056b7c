/*
 * Fires the player's guns with every shot pattern in a table and compares number, direction, place
 * and kind of the shots; further tests cover rhythm, lasers, chains, attack values and splitting.
 * The fixture is both the owner that a gun asks for position and attack and the delegate it is
 * given. A test makes a record, gun() builds a gun from it, and fire() cycles the gun once per
 * frame, leaving the shots in m_shots for inspection.
 */
#include "battle/entities/player/PlaneAttackPoint.h"

#include "battle/entities/AttackAble.h"
#include "services/Common.h"
#include "support/PlayerFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Point kGun{200, 100};

class Guns : public PlayerFixture, public AttackAble {
protected:
    int getAttackX() override { return kGun.x; }
    int getAttackY() override { return kGun.y; }
    // A record's attackPercent multiplies this value of 100: 2.5 gives 250.
    int getAttack(char) override { return kFullAttack; }
    int getAttackType() override { return kAttackTypePlane; }

    // Clears the shots of the previous gun, so m_shots holds what this one fires and starts again
    // at index 0. The delegate has to be set before the gun is cycled.
    PlaneAttackPoint* gun(WeaponBulletData* record, bool mirror = false, bool oneBurst = false)
    {
        m_shots.clear();
        PlaneAttackPoint* made = PlaneAttackPoint::create(this, record, mirror, kMainWeapon, oneBurst);
        made->setDelegate(this);
        return made;
    }

    // The frames, from 1, on which the gun fires.
    std::vector<int> fire(PlaneAttackPoint* gun, int frames = 1, float rotation = 0)
    {
        std::vector<int> firing;
        for (int frame = 1; frame <= frames; ++frame) {
            // Comparing sizes reports a frame once, however many shots the pattern fires in it.
            const std::size_t before = m_shots.size();
            gun->cycle(0, rotation);
            if (m_shots.size() > before)
                firing.push_back(frame);
        }
        return firing;
    }
};

// One bit for each trait, so that a shot can have several, such as a homing shot that also follows
// another.
enum Trait { kPlain = 0, kAims = 1, kHomes = 2, kFollows = 4, kLaser = 8, kSplits = 16 };

struct Shot {
    // In degrees with 90 straight up. Mirroring turns an angle a into 180 - a, so a fan from 40 to
    // 80 becomes 140 to 100. Fractions are dropped: the curve's slope of 68.2 is written 68, and
    // 111.8 is written 111.
    int direction;
    // From the gun.
    Point place = {};
    int traits = kPlain;
};

// One case of the pattern table. A case with an empty shot list expects the gun to fire nothing,
// as with an unknown pattern or a parameter list that is too short.
struct Volleys {
    const char* name;
    int pattern;
    // Their meaning depends on the pattern. A fan has count, first and last angle: {5, 60, 120}
    // steps by 60 / 4 = 15, while {4, 80, 100} steps by 20 / 3, cut to 6, and ends at 98. A fourth
    // value puts the fan on an arc: radius 20 at 60 degrees starts at (20 cos 60, 20 sin 60 - 20)
    // = (10, -2.68). A row has count and spacing: {4, 15} is 45 wide, and half of that, cut to 22,
    // gives -22, -7, 8 and 23.
    std::vector<int> params;
    std::vector<Shot> shots;
    bool mirror = false;
    // How many frames the gun is cycled. Turning fans and sweeps change angle from one volley to
    // the next, so their shots are listed in firing order.
    int volleys = 1;
    // Frames that the shots fly before they are looked at; a shot's first frame only shows it.
    int flight = 0;
    // Clockwise, and taken off the direction: a gun turned by 90 fires upward shots at 0, and one
    // turned by -30 fires 80 as 110. Places turn with it, so a shot at (-15, 0) starts at (0, 15).
    float rotation = 0;
};

// The curve runs (0, 0), (-40, 100), (-80, 200), (-120, 300) from the gun when mirrored, and to the right
// otherwise.
const std::vector<int> kBezier{240, 0, 200, 100, 160, 200, 120, 300, 250, 1, 0, -1, -1};

// clang-format off
const Volleys kVolleys[] = {
    {"single", 0, {}, {{90, {0, 20}}}, false, 1, 3},
    {"aimed", 1, {}, {{90, {}, kAims}}},
    {"fan", 2, {5, 60, 120}, {{60}, {75}, {90}, {105}, {120}}},
    {"fan, mirrored", 2, {3, 40, 80}, {{140}, {120}, {100}}, true},
    {"fan with a step that is truncated", 2, {4, 80, 100}, {{80}, {86}, {92}, {98}}},
    {"fan on an arc", 2, {3, 60, 120, 20}, {{60, {10, -2.68}}, {90}, {120, {-10, -2.68}}}},
    {"fan of one", 2, {1, 0, 121, 20}, {{60, {-10, -17.32}}}},
    {"turning fan", 3, {2, 80, 100, 15}, {{80}, {100}, {95}, {115}, {110}, {130}}, false, 3},
    {"turning fan of one, mirrored", 3, {1, 60, 80, 15}, {{110}, {95}}, true, 2},
    {"sweep", 4, {60, 120, 20}, {{60}, {80}, {100}, {120}, {100}, {80}, {60}, {80}}, false, 8},
    {"sweep that overshoots, mirrored", 4, {60, 110, 30}, {{120}, {90}, {60}, {90}, {120}, {90}}, true, 6},
    {"row", 9, {4, 15}, {{90, {-22, 0}}, {90, {-7, 0}}, {90, {8, 0}}, {90, {23, 0}}}},
    {"aimed row", 10, {2, 30}, {{90, {-15, 0}, kAims}, {90, {15, 0}, kAims}}},
    {"laser", 12, {0, 0}, {{90, {}, kLaser}}, false, 5},
    {"hover, a quarter through", 13, {20, 40, 10}, {{90, {-20, 5}}, {90, {20, 5}}, {90, {-20, 5}}}, true, 3, 6},
    {"homing fan", 14, {2, 60, 120, 50, 20}, {{60, {10, -2.68}, kHomes}, {120, {-10, -2.68}, kHomes}}},
    {"hovering pair, then flying", 15, {20, 40, -10}, {{90, {-40, 10}}, {90, {40, 10}}}, true, 1, 23},
    // At t = 0.5 the curve is 3/8 x 100 + 3/8 x 300 + 1/8 x 1100 ahead of where the hover ended.
    {"homing pair", 16, {4, 40, 0, 500}, {{90, {-40, 287.5}, kHomes}, {90, {40, 287.5}, kHomes}}, false, 1, 7},
    {"curve", 17, kBezier, {{68, {60, 150}}}, false, 1, 4},
    {"curve, mirrored", 17, kBezier, {{111, {-60, 150}}}, true, 1, 4},
    {"homing chains", 18, {2, 60, 120, 50, 20, 2, 0, -1, -1, 100, -1, -1},
        {{60, {10, -2.68}, kHomes | kFollows}, {60, {10, -2.68}, kHomes},
         {120, {-10, -2.68}, kHomes | kFollows}, {120, {-10, -2.68}, kHomes}}},
    {"aimed chain", 19, {3, 0, -1, -1, 50, -1, -1, 100, -1, -1},
        {{90, {0, 60}, kAims | kFollows}, {90, {0, 40}, kAims | kFollows}, {90, {0, 10}, kAims}}, false, 1, 7},
    {"splitting pair", 20, {4, 40, 0, 30, 2, 3, 4}, {{90, {-40, 0}, kSplits}, {90, {40, 0}, kSplits}}, false, 1, 5},

    {"a type without a pattern", 7, {1, 2, 3}, {}},
    {"fan short of parameters", 2, {3, 60}, {}},
    {"chain short of a link", 19, {2, 0, -1, -1, 50, -1}, {}},

    {"row from a gun turned right", 9, {2, 30}, {{0, {20, 15}}, {0, {20, -15}}}, false, 1, 3, 90},
    {"fan from a gun turned left", 2, {2, 80, 100}, {{110}, {130}}, false, 1, 0, -30},
    {"hover from a gun turned right", 13, {4, 40, 10}, {{0, {10, 40}}}, false, 1, 5, 90},
    {"curve from a gun turned right", 17, kBezier, {{-21, {150, -60}}}, false, 1, 4, 90},
};
// clang-format on

int traitsOf(const WeaponBullet* shot)
{
    // The names cross over here: isFollow() is what makes a shot homing, while kFollows stands for
    // hasFather().
    return shot->isAim() * kAims | shot->isFollow() * kHomes | shot->hasFather() * kFollows |
           shot->isLaser() * kLaser | shot->hasDivideData() * kSplits;
}

} // namespace

TEST_F(Guns, ShapeEveryPattern)
{
    for (const Volleys& test : kVolleys) {
        SCOPED_TRACE(test.name);
        fire(gun(shotRecord(test.pattern, test.params), test.mirror), test.volleys, test.rotation);
        // Stops before the loop indexes the expected shots, should the counts differ.
        ASSERT_EQ(m_shots.size(), test.shots.size());
        for (std::size_t i = 0; i < m_shots.size(); ++i) {
            SCOPED_TRACE(i);
            const Shot& expected = test.shots[i];
            // The shots are advanced one after another in firing order, and each is checked right
            // after its own flight.
            run(m_shots[i], test.flight);
            EXPECT_EQ(m_shots[i]->getDir(), expected.direction);
            EXPECT_THAT(placeOf(m_shots[i]) - kGun, IsAt(expected.place.x, expected.place.y));
            EXPECT_EQ(traitsOf(m_shots[i]), expected.traits);
        }
    }
}

TEST_F(Guns, KeepTheirRhythmAtBothRates)
{
    WeaponBulletData* record = shotRecord();
    record->shotsPerBurst = 3;
    record->shotInterval = 4;
    record->burstPause = 10;
    // An interval of 4 fires on every fifth frame. The pause of 10 comes on top after the third
    // shot: 15 + 10 + 5 = 30.
    EXPECT_THAT(fire(gun(record), 36), ElementsAre(5, 10, 15, 30, 35));

    record->startDelay = 6;
    PlaneAttackPoint* delayed = gun(record);
    // The delay of 6 and the interval of 4 put the first shot on frame 10. reset() brings the
    // delay back, so the same gun needs ten frames again.
    EXPECT_THAT(fire(delayed, 36), ElementsAre(10, 15, 20, 35));
    delayed->reset();
    EXPECT_THAT(fire(delayed, 10), ElementsAre(10));

    Common::setLowCpu(true);
    // The delay of 6 is still in the record, so frame 5 stands against 10 at the full rate. Later
    // shots are 3 frames apart instead of 5, and the pause makes a gap of 8 instead of 15.
    EXPECT_THAT(fire(gun(record), 20), ElementsAre(5, 8, 11, 19));
}

TEST_F(Guns, WithoutAPauseFireOnUnlessMadeForOneBurst)
{
    WeaponBulletData* record = shotRecord();
    record->shotsPerBurst = 2;
    PlaneAttackPoint* endless = gun(record);
    // With no pause set, bursts of two run into each other and the gun never counts as done. A gun
    // made for one burst stops after its two shots.
    EXPECT_THAT(fire(endless, 5), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_FALSE(endless->isBurstDone());

    PlaneAttackPoint* once = gun(record, false, true);
    EXPECT_FALSE(once->isBurstDone());
    EXPECT_THAT(fire(once, 5), ElementsAre(1, 2));
    EXPECT_TRUE(once->isBurstDone());
}

TEST_F(Guns, FireAnotherLaserOnlyAfterAReset)
{
    PlaneAttackPoint* laser = gun(shotRecord(12, {0, 0}));
    // The gun is cycled on all nine frames, but one laser is enough until reset() arms it again.
    EXPECT_THAT(fire(laser, 9), ElementsAre(1));
    laser->reset();
    EXPECT_THAT(fire(laser, 9), ElementsAre(1));
}

TEST_F(Guns, GiveEachLinkItsOwnLookAndAttackOrTheGuns)
{
    // After the count of 2 come three values per link, the last two being animation and attack.
    // The first link has its own 5 and 70. The second has -1 for both and falls back on the gun:
    // animation 2 and 100 x 2.5 = 250.
    WeaponBulletData* record = shotRecord(19, {2, 0, 5, 70, 0, -1, -1});
    record->animId = 2;
    record->attackPercent = 2.5f;
    fire(gun(record));
    ASSERT_EQ(m_shots.size(), 2u);
    EXPECT_EQ(m_shots[0]->getAttack(), 70);
    EXPECT_EQ(m_shots[1]->getAttack(), 250);
    // A shot shows nothing until its first frame has run.
    for (WeaponBullet* shot : m_shots)
        run(shot);
    EXPECT_THAT(showing(m_root, "bullet/shot.am"), ElementsAre(5, 2));
}

TEST_F(Guns, DealTheAttackWrittenInTheTable)
{
    WeaponBulletData* record = shotRecord();
    for (int written = 1; written <= 300; ++written) {
        // Many hundredths have no exact float: 0.29f is a little below 0.29, so 100 times it, cut
        // to a whole number, could give 28. Every value from 1 to 300 has to come back as written.
        record->attackPercent = written / 100.0f;
        fire(gun(record));
        ASSERT_EQ(m_shots[0]->getAttack(), written);
    }
}

TEST_F(Guns, PassSplitValuesOn)
{
    fire(gun(shotRecord(20, {4, 40, 0, 30, 2, 3, 4})));
    WeaponBullet* shot = m_shots.at(0);
    // One frame to appear, four of hovering, and the count starts from -1.
    EXPECT_EQ(framesUntil(shot, [&] { return shot->isDivideDue(); }), 1 + 4 + 31);
    // The last four parameters reach the shot unchanged; the first of them, 30, is the count
    // waited for above.
    EXPECT_THAT(shot->getDivideData(), testing::FieldsAre(30, 2, 3, 4));
}
