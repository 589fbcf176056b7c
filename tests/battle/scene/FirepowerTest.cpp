/*
 * Fights one target with each plane and measures the damage per second at each weapon grade, then
 * counts the laser bullets on the field through upgrades and energy mode. The fixture starts a
 * stage, cuts its script to the last row and adds an enemy with a million hit points. The other
 * helpers step the game and read that enemy or the field. startFight has to run first, because it
 * sets the two pointers that they use unchecked.
 */
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/WeaponBullet.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/GS_Game.h"
#include "battle/scene/stage/StageScript.h"
#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/tables/GameData.h"
#include "support/GameFixture.h"
#include "support/GameParts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kLaserPlane = 4;

// The shipped fighters in a real fight, against one large target that neither moves nor fires.
class Firepower : public GameFixture, public GameParts, public testing::WithParamInterface<int> {
protected:
    Firepower() { options.draw = false; }

    void startFight(int planeId)
    {
        ASSERT_TRUE(stepUntil([] { return state() != kStateLaunch; }));
        step(kFramesPerSecond);
        GS_Game::loadStage(1);
        fight().planeId = planeId;
        ASSERT_TRUE(stepUntil([this] {
            m_game = battle();
            return m_game && m_game->getState() == kBattleStateFight;
        }));
        // The first rows would open dialogues.
        m_game->script().start({m_game->script().rows().back()});
        addTarget();
    }

    void addTarget()
    {
        const auto& rows = tables().getEnemyDatas();
        const auto cruiser =
            std::ranges::find_if(rows, [](const auto& row) { return row->animName == "cruiser"; });
        ASSERT_NE(cruiser, rows.end());
        EnemyData* record = *cruiser;
        // A million outlasts the test: plane 4, at 1.15^4 or 1.75 times the figures, is planned to
        // deal about 28,000 in its five measures of three seconds.
        record->hp = 1'000'000;
        record->attackPoints = {};
        m_target = EnemyPlane::create(record, m_game, 0);
        m_target->initTrack({TrackGroup::create("1,0;0,0,-1")}, 240, 480);
        m_game->field().addEnemy(m_target);
    }

    void run(int seconds)
    {
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
            m_game->script().skipStep();
            step();
        }
    }

    // The first second is not measured, so that a change of grade can take effect. The two after
    // it are averaged: a loss of 1600 hit points gives 800.
    int damagePerSecond()
    {
        run(1);
        const int before = m_target->getHp();
        run(2);
        return (before - m_target->getHp()) / 2;
    }

    int lasers()
    {
        run(1);
        return std::ranges::count_if(m_game->field().weaponBullets(), &WeaponBullet::isLaser);
    }

    GS_Game* m_game = nullptr;
    engine::Ref<EnemyPlane> m_target;
};

// The enemies' hit points are balanced against these figures. Some of a spread always misses.
TEST_P(Firepower, EachGradeDealsWhatTheCampaignCountsOn)
{
    ASSERT_NO_FATAL_FAILURE(startFight(GetParam()));
    // The upgrade past the top grade starts energy mode.
    for (int firstPlaneDamage : {400, 650, 900, 1200, 2200}) {
        // Each plane is planned 15 percent above the one before. Plane 2 starts at 400 * 1.15^2 =
        // 529, and the measure may be about 79 off.
        const double planned = firstPlaneDamage * std::pow(1.15, GetParam());
        EXPECT_NEAR(damagePerSecond(), planned, 0.15 * planned);
        m_game->planeUpgradeWeapon(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Planes, Firepower, testing::Range(0, 5));

TEST_F(Firepower, TheWingmensLasersOutlastEveryUpgrade)
{
    ASSERT_NO_FATAL_FAILURE(startFight(kLaserPlane));
    m_game->getPlane()->setWingmanGrade(1);
    for (int grade = 0; grade <= 3; ++grade) {
        EXPECT_EQ(lasers(), 3) << "grade " << grade;
        m_game->planeUpgradeWeapon(1);
    }
    EXPECT_EQ(lasers(), 1) << "in energy mode";
    // With the second that lasers() itself runs, before and after, the count is taken six seconds
    // into energy mode.
    run(4);
    EXPECT_EQ(lasers(), 3) << "after energy mode";
    m_game->setPlanePauseShoot(false);
    EXPECT_EQ(lasers(), 3) << "after guns that were firing are told to resume";
}

} // namespace
