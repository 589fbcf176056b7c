/*
 * Flies enemy planes along tracks and checks what depends on that flight: holds, volleys, form
 * changes, damage, stored values, special types and the laser beam between two enemies. SetUp()
 * adds one bullet row and three tracks, a test shapes an EnemyData row, and spawn() puts the enemy
 * on a path given as text. Frame counts come from the track speed and the hold, and shots are seen
 * through m_bullets. The drawing tests need their pictures written before the spawn and read back
 * pixels after render().
 */
#include "battle/entities/enemy/EnemyPlane.h"

#include "anim/AnimationElement.h"
#include "battle/entities/enemy/EnemyLaser.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/client/NClientInit.h"
#include "services/Common.h"
#include "services/storage/DataCache.h"
#include "support/EnemyFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Point kStart{240, 600};

class Enemies : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        addBulletRow();
        // The paths below name tracks by the order of these calls: 0 goes 80 down, 1 goes 80 to
        // the right and 2 stays in place.
        addTrackRow({0, -80});
        addTrackRow({80, 0});
        addTrackRow({0, 0});
    }

    // Gives one form a gun that fires a single bullet, whether the enemy flies or holds, with half
    // a second between volleys. The other form stays unarmed.
    static EnemyData* armed(EnemyData* data, int form = 0)
    {
        data->attackPoints[form].push_back(EnemyAttackPointData::create("0,0", "0,0,1,0,100", 1));
        data->shootWhileMoving = data->shootWhileWaiting = true;
        data->shootInterval = 0.5f;
        return data;
    }

    // Frames are counted from 1 at the call, not at the spawn. The bullets are cleared before
    // every frame, so earlier ones are lost and a volley of several counts once.
    std::vector<int> firingFrames(EnemyPlane* enemy, int frames)
    {
        std::vector<int> fired;
        for (int frame = 1; frame <= frames; ++frame) {
            m_bullets.clear();
            run(enemy, 1);
            if (!m_bullets.empty())
                fired.push_back(frame);
        }
        return fired;
    }

    static Point positionOf(const EnemyPlane* enemy) { return {enemy->getPosX(), enemy->getPosY()}; }
    // The first child carries the position, the rotation and the visibility of what is drawn.
    static Node* rootOf(EnemyPlane* enemy) { return enemy->getChildren().front(); }
    static AnimationElement* bodyOf(EnemyPlane* enemy) { return playerOf(enemy, 1); }
};

MATCHER_P(IsNear, point, "")
{
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    // Positions are sums of float steps, so an exact comparison could fail.
    return (arg - point).length() < 0.01f;
}

// A speed of 1/8 is exact, so a track takes nine frames: t = 0, 1/8, ... 1.
TEST_F(Enemies, TracksAreShapesFlownOneAfterAnother)
{
    EnemyData* data = enemyRow();
    data->faceDirection = true;
    // A path group starts with its repeat count and form, and then lists track, speed and hold.
    // Three runs of track 0 take 27 frames and end 240 lower; one run of track 1 takes 9 more and
    // ends 80 to the right.
    EnemyPlane* enemy = spawn(data, kStart, {"3,0;0,0.125,0", "1,0;1,0.125,0"});
    EXPECT_EQ(rootOf(enemy)->getPosition(), kStart);
    run(enemy, 27);
    EXPECT_THAT(positionOf(enemy), IsNear(kStart + Point(0, -240)));
    EXPECT_EQ(rootOf(enemy)->getRotation(), 0);
    EXPECT_EQ(runUntil(enemy, [&] { return enemy->isDead(); }), 9);
    EXPECT_THAT(rootOf(enemy)->getPosition(), IsNear(kStart + Point(80, -240)));
    // Rotation 0 faces down, so flying to the right is -90.
    EXPECT_EQ(rootOf(enemy)->getRotation(), -90);
    // Reaching the end of the path kills the enemy without counting as shot down, and it can be
    // removed one frame later.
    EXPECT_FALSE(enemy->isHurtToDie());
    EXPECT_FALSE(enemy->canBeRemove());
    run(enemy, 1);
    EXPECT_TRUE(enemy->canBeRemove());
}

TEST_F(Enemies, HowLongAPathLasts)
{
    // A hold of 0.5 lasts 30 frames, or 18 on a slow device, where the track itself takes 5 frames
    // instead of 9. Speed 1/32 would take 33 frames without the sprint. At speed 2 a track ends in
    // the frame it starts, so 998 repeats take 998 frames, whereas 999 means for ever and
    // runUntil() gives -1. A hold of -1 ends the path but keeps the enemy alive. Track 50 does not
    // exist: its entries are skipped with their holds, even in an endless group.
    const struct {
        const char* name;
        std::vector<const char*> groups;
        bool slow;
        bool sprint;
        int frames;
        bool dies;
    } cases[] = {
        {"a hold", {"1,0;0,0.125,0.5"}, false, false, 9 + 30, true},
        {"a hold on a slow device", {"1,0;0,0.125,0.5"}, true, false, 5 + 18, true},
        {"a dash", {"1,0;0,0.03125,0"}, false, true, 6, true},
        {"parking", {"0,0;0,0.125,-1"}, false, false, 9, false},
        {"the most repeats", {"998,0;2,2,0"}, false, false, 998, true},
        {"endless repeats", {"999,0;2,2,0"}, false, false, -1, false},
        {"missing tracks", {"999,0;50,0.125,0", "1,0;50,0.125,9;0,0.125,0"}, false, false, 9, true},
        {"nothing to fly", {"1,0"}, false, false, 1, true},
    };
    for (const auto& each : cases) {
        // Both switches are set for every case, so that one case cannot change the timing of the
        // next.
        Common::setLowCpu(each.slow);
        EnemyPlane::bSprint = each.sprint;
        EnemyPlane* enemy = spawn(enemyRow(), kStart, each.groups);
        EXPECT_EQ(runUntil(enemy, [&] { return enemy->isTrackOver(); }), each.frames) << each.name;
        run(enemy, 3);
        EXPECT_EQ(enemy->isDead(), each.dies) << each.name;
    }
}

TEST_F(Enemies, DriftAddsUpAndStandingStillKeepsTheHeading)
{
    for (bool slow : {false, true}) {
        Common::setLowCpu(slow);
        EnemyPlane* enemy = spawn(enemyRow(), kStart, {"1,0;2,0.01,0"});
        enemy->setYDrift(1);
        run(enemy, slow ? 5 : 10);
        // The track stays in place, so the whole movement is drift: ten frames of 1, or five of 2.
        EXPECT_THAT(positionOf(enemy), IsNear(kStart + Point(0, 10)));
    }
    EnemyPlane* still = spawn(enemyRow(), kStart, {"1,0;2,0.01,0"});
    run(still, 10);
    // No movement gives no direction, so the heading stays at straight down.
    EXPECT_EQ(still->getDir(), -90);
}

TEST_F(Enemies, HomingJumpsOrClosesInWhileItsFramesLast)
{
    EnemyData* data = enemyRow();
    data->homingXFrames = 0;
    data->homingYFrames = 1;
    EnemyPlane* enemy = spawn(data, kStart, {"1,0;2,0.01,0"});
    enemy->setHomingTarget(100, 100);
    run(enemy, 1);
    enemy->setHomingTarget(400, 96);
    run(enemy, 9);
    // A count of 0 jumps x to 100 at once and then ignores the new target of 400. A count of 1
    // lets y take two steps of 4. The second target of 96 keeps the distance at 500, from 596, so
    // both steps are equal.
    EXPECT_THAT(positionOf(enemy), IsNear(Point(100, 600 - 4 - 4)));
}

TEST_F(Enemies, StandbyHidesHoldsAndShields)
{
    EnemyPlane* enemy = spawn(enemyRow(), kStart, {"1,0;0,0.125,0"});
    enemy->setStandByTime(5);
    EXPECT_FALSE(enemy->hurt(1));
    // Five frames are spent hidden and the sixth shows the enemy. That frame is also the track's
    // first, at t = 0, so the position is still the start.
    EXPECT_EQ(runUntil(enemy, [&] { return rootOf(enemy)->isVisible(); }), 6);
    EXPECT_EQ(positionOf(enemy), kStart);
    EXPECT_TRUE(enemy->hurt(1));
}

// A volley is called on one frame, fires on the next and ends on the third; then the interval has to be
// passed.
TEST_F(Enemies, VolleysFollowTheIntervalUntilTheyAreSpent)
{
    EnemyData* data = armed(enemyRow());
    data->shootLoop = 2;
    // The second volley falls on frame 34, or 22 on a slow device. The rest of the 200 frames
    // shows that no third one follows.
    EXPECT_THAT(firingFrames(spawn(data, kStart), 200), ElementsAre(2, 3 + 30 + 1));
    Common::setLowCpu(true);
    EXPECT_THAT(firingFrames(spawn(data, kStart), 200), ElementsAre(2, 3 + 18 + 1));
}

TEST_F(Enemies, FiresOnlyWhileWaitingIfSoTold)
{
    EnemyData* data = armed(enemyRow());
    data->shootWhileMoving = false;
    // The enemy flies for nine frames and then holds for six. The hold is shorter than the
    // interval of 30, so it has room for one volley, and the long second track adds none.
    EXPECT_THAT(firingFrames(spawn(data, kStart, {"1,0;0,0.125,0.1;1,0.001,0"}), 100), ElementsAre(10));
}

TEST_F(Enemies, VolleyAnimationsComeBeforeAndAfterTheFire)
{
    EnemyPlane* enemy = spawn(armed(enemyRow({{0, 1}, {8, 2}, {9, 1}, {10, 3}})), kStart);
    std::vector<int> shown;
    for (int frame = 1; frame <= 12; ++frame) {
        run(enemy, 1);
        shown.push_back(bodyOf(enemy)->getAnimationId());
        EXPECT_EQ(m_bullets.size(), frame < 5 ? 0u : 1u) << frame;
    }
    // The two pictures of animation 8 delay the bullet to frame 5. Animation 9 shows while it is
    // fired, the three pictures of 10 take six frames, and then the body goes back to 0.
    EXPECT_THAT(shown, ElementsAre(8, 8, 8, 8, 9, 10, 10, 10, 10, 10, 10, 0));
}

TEST_F(Enemies, FormChangeHaltsTheEnemyThenFiresTheNewGuns)
{
    // Form 1 alone is armed, and the bar belongs to form 0 alone, so the change has to switch
    // both.
    EnemyData* data = armed(enemyRow({{0, 1}, {4, 1}, {7, 5}}), 1);
    data->hpBarForm = {true, false};
    EnemyPlane* enemy = spawn(data, kStart, {"1,0;0,0.125,0", "1,1;1,0.001,0"});
    Node* bar = rootOf(enemy)->getChildren().back();
    EXPECT_FALSE(bar->isVisible());
    // The bar stays hidden until a first hit, and a hit of 0 is enough to show it.
    enemy->hurt(0);
    EXPECT_TRUE(bar->isVisible());

    // Nine frames end the first group. The five pictures of animation 7 last ten frames, so nine
    // frames later it is still playing and the enemy has not moved.
    run(enemy, 9 + 9);
    EXPECT_EQ(bodyOf(enemy)->getAnimationId(), 7);
    EXPECT_FALSE(playerOf(enemy, 0)->isVisible());
    EXPECT_THAT(positionOf(enemy), IsNear(kStart + Point(0, -80)));
    EXPECT_THAT(firingFrames(enemy, 10), ElementsAre(2));
    EXPECT_EQ(bodyOf(enemy)->getAnimationId(), 4);
    EXPECT_EQ(playerOf(enemy, 0)->getAnimationId(), 5);
    EXPECT_EQ(bar->getOpacity(), 0);
}

TEST_F(Enemies, Damage)
{
    writePicture("enemy/enemyhp2.png", Image(40, 4, kRed));
    EnemyData* data = enemyRow();
    data->hpBarForm = {true, true};
    data->hpBarOffsetY = 50;
    EnemyPlane* enemy = spawn(data, kStart);
    EXPECT_TRUE(enemy->hurt(50));
    run(enemy, 20);
    render();
    // The bar is 40 wide and centred on x = 240, 50 above the enemy. Half the hit points leave its
    // left half, so x = 235 is filled and x = 245 is empty.
    EXPECT_TRUE(shows(235, 650, kRed));
    EXPECT_TRUE(shows(245, 650, kBlack));
    EXPECT_TRUE(enemy->hurt(49));
    EXPECT_FALSE(enemy->isDead());
    EXPECT_TRUE(enemy->hurt(1));
    EXPECT_TRUE(enemy->isDead() && enemy->isHurtToDie());
    EXPECT_FALSE(enemy->hurt(1));

    // This close to the top the enemy cannot be hurt unless bSprint is set. The row is read again
    // at each hit, so changing its type to invulnerable affects an enemy that is already flying.
    EnemyPlane* high = spawn(data, {240, 854 - 33});
    EXPECT_FALSE(high->hurt(1));
    EnemyPlane::bSprint = true;
    EXPECT_TRUE(high->hurt(1));
    data->attackType = kAttackTypeInvulnerable;
    EXPECT_FALSE(high->hurt(1));
}

TEST_F(Enemies, ValuesLiveInTheStoreOnlyAsLongAsTheEnemy)
{
    HeronData::sharedData()->clientInit()->enemyScoreTiers = {100, 200, 500, 1000};
    EnemyData* data = enemyRow();
    data->score = 500;
    EnemyPlane* enemy = spawn(data, kStart);
    enemy->initScoreRate(1.5f);
    EXPECT_EQ(enemy->getScoreClass(), 2);
    int score = 0;
    EXPECT_TRUE(ztlib::DataCache::getInstance()->getInt("enemy_enemyScore7", score));
    // The stored score is the row's 500 x 1.5. Once the enemy is gone its key has to be gone too,
    // so getInt() reports a failure.
    EXPECT_EQ(score, 750);
    enemy->removeFromParent();
    step();
    EXPECT_FALSE(ztlib::DataCache::getInstance()->getInt("enemy_enemyScore7", score));
}

TEST_F(Enemies, TurretTurnsTheShortWay)
{
    EnemyData* data = enemyRow();
    data->attackType = kAttackTypeTurret;
    EnemyPlane* turret = spawn(data, kStart);
    movePlane(kStart + Point(100, 0));
    run(turret, 1);
    // The plane is to the right, which is -90. The short way starts with a small negative angle,
    // where the long way would climb towards 270.
    EXPECT_NEAR(rootOf(turret)->getRotation(), -5.4, 0.01);
    run(turret, 200);
    EXPECT_NEAR(rootOf(turret)->getRotation(), -90, 0.01);
}

TEST_F(Enemies, SpecialTypes)
{
    EnemyData* data = enemyRow();
    data->selfDestructFrames = 3;
    EnemyPlane* mine = spawn(data, kStart);
    EXPECT_EQ(runUntil(mine, [&] { return mine->isSelfDestructDue(); }), 3);
    run(mine, 2);
    // The flag stays set on the frames after the third.
    EXPECT_TRUE(mine->isSelfDestructDue());

    data->specialType = EnemyData::Special::Effect;
    data->effectY = 30;
    data->effect.setAnimation("effect/", "aura", "aura");
    EXPECT_EQ(spawn(data, kStart)->getShieldBodyRect(), nullptr) << "an effect without a file is left out";
    writeAnimations("effect/aura.am", {{0, 1}});
    writePicture("effect/aura.png", Image(40, 40, kRed));
    spawn(data, {100, 300});
    render();
    // The effect is centred 30 above the enemy, so it spans 310 to 350. At 340 it is seen; at 315
    // the body is drawn over it.
    EXPECT_TRUE(shows(100, 340, kRed));
    EXPECT_TRUE(shows(100, 315, kWhite)) << "the body covers its effect";

    data->specialType = EnemyData::Special::NeverMade;
    EXPECT_EQ(EnemyPlane::create(data, this, 1), nullptr);
}

TEST_F(Enemies, BeamHurtsOnlyBetweenItsEnds)
{
    writeAnimations("enemy/laser-pair.am", {{1, 1}, {2, 1}});
    const auto beamTo = [&](Point end) {
        EnemyLaser* laser = add(EnemyLaser::create(spawn(enemyRow(), {100, 500}), spawn(enemyRow(), end)));
        // The beam is tested after one frame of running with both enemies in place.
        run(laser, 1);
        return laser;
    };
    EnemyLaser* level = beamTo({300, 500});
    EXPECT_EQ(level->getAttack(), 50);
    EXPECT_TRUE(level->hurtPlane({200, 505, 2, 2}));
    EXPECT_FALSE(level->hurtPlane({200, 515, 2, 2}));
    EXPECT_FALSE(level->hurtPlane({305, 500, 2, 2}));
    // The corners of this box are far from the beam at y = 500, but the middles of its left and
    // right sides, (150, 500) and (250, 500), lie on it.
    EXPECT_TRUE(level->hurtPlane({150, 450, 100, 100})) << "its middle points are on the beam";

    EnemyLaser* slanted = beamTo({0, 400});
    EXPECT_TRUE(slanted->hurtPlane({50, 450, 2, 2}));
    EXPECT_FALSE(slanted->hurtPlane({50, 550, 2, 2}));
    // This box is on the line drawn on past the upper end at (100, 500), so it fails on the ends
    // and not on the distance from the line.
    EXPECT_FALSE(slanted->hurtPlane({150, 550, 2, 2}));
    EXPECT_EQ(EnemyLaser::create(nullptr, nullptr)->getAttack(), 1500);
}

TEST_F(Enemies, BeamIsClippedToItsSpanAndThickness)
{
    writeAnimations("enemy/laser-pair.am", {{2, 1}});
    writePicture("enemy/laser-pair.png", Image(40, 40, kRed));
    EnemyPlane* from = spawn(enemyRow(), {100, 500});
    EnemyPlane* to = spawn(enemyRow(), {112, 500});
    // The enemies' own bodies would otherwise cover the pixels that are read back.
    from->setVisible(false);
    to->setVisible(false);
    run(add(EnemyLaser::create(from, to)), 1);
    render();
    // The picture is 40 square, but the enemies are 12 apart, so it has to be cut at both ends.
    // Across the beam, 8 from the middle is drawn and 13 is not.
    EXPECT_TRUE(shows(106, 508, kRed));
    for (Point outside : {Point(97, 500), Point(115, 500), Point(106, 513), Point(106, 487)})
        EXPECT_TRUE(shows(outside.x, outside.y, kBlack));
}

} // namespace
