/*
 * Turns a gun's table data into bullets over time. loadRun() converts one run to frame counts and
 * cycle() counts through them: the start delay, the volleys, then the hold. For each volley
 * fireVolley() has the pattern shape the shots, and fire() creates the bullets and hands them to
 * the delegate. The delegate must be set before the first cycle(), since aiming asks it for the
 * player's plane.
 */
#include "battle/entities/enemy/AttackPoint.h"

#include "battle/entities/AttackAble.h"
#include "battle/entities/EntityDelegates.h"
#include "battle/entities/Flight.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/XPlane.h"
#include "gamedata/records/enemy/BulletData.h"
#include "gamedata/tables/GameData.h"
#include "services/Frames.h"
#include "services/util/XTool.h"

#include <algorithm>

using namespace engine;

bool AttackPoint::init(AttackAble* owner, EnemyAttackPointData* data)
{
    if (!owner || !data)
        return false;
    m_owner = owner;
    if (const auto* enemy = dynamic_cast<EnemyPlane*>(owner))
        m_enemyId = enemy->getId();
    m_offset = {data->posX, data->posY};
    loadRun(*data);
    return true;
}

bool AttackPoint::init(AttackAble* owner, BossAttackPointData* data)
{
    if (!owner || !data)
        return false;
    m_owner = owner;
    m_bossGun = data;
    m_offset = {data->posX, data->posY};
    setBullet(0);
    return true;
}

// Loads the step's parameters only and leaves the counters alone. A step out of range, or a call
// on an enemy plane's gun, changes nothing.
void AttackPoint::setBullet(int step)
{
    if (!m_bossGun || step < 0 || step >= std::ssize(m_bossGun->runs))
        return;
    m_stepIndex = step;
    loadRun(m_bossGun->runs[step]);
}

// A run whose bullet is not in the table is empty, so that the owner does not wait for it for ever.
void AttackPoint::loadRun(const GunRun& run)
{
    m_bullet = GameData::sharedGameData()->getBulletDatas().row(run.bulletId);
    // With no delay, volleys or hold, such a run ends on its first cycle.
    m_delayFrames = m_bullet ? frames::fromSeconds(run.shootInterval) : 0;
    m_volleyCount = m_bullet ? run.bulletNum : 0;
    // cycle() takes a remainder by this value, so it must not be 0.
    m_intervalFrames = std::max(1, frames::fromSeconds(run.bulletInterval));
    // Fixed while the run lasts: a later change of the owner's attack counts only at the next
    // load. The fraction is dropped, so a rate of 0.5 on an attack of 25 gives 12.
    m_attack = static_cast<int>(run.attackRate * m_owner->getAttack(kMainWeapon));
    m_holdFrames = 0;
}

void AttackPoint::reset()
{
    m_volleyCounter = 0;
    m_frameCounter = 0;
    m_delayCounter = 0;
    m_holdCounter = 0;
    m_done = false;
}

void AttackPoint::cycle(float)
{
    if (m_done)
        return;
    m_firstVolley = false;
    // With a delay of 3, an interval of 10 and 2 volleys, the gun fires on cycles 3 and 13 and,
    // without a hold, ends its step on cycle 14. Delays of 0 and 1 both fire on the first cycle.
    if (++m_delayCounter < m_delayFrames)
        return;
    // Must be read before the volley is counted, because fireVolley() depends on it.
    m_firstVolley = m_volleyCounter == 0;

    if (m_volleyCounter < m_volleyCount) {
        if (m_frameCounter++ % m_intervalFrames == 0) {
            fireVolley();
            ++m_volleyCounter;
        }
    } else if (++m_holdCounter >= m_holdFrames) {
        finishStep();
    }
}

bool AttackPoint::cycleAll(const std::vector<Ref<AttackPoint>>& guns)
{
    // Stepping is kept apart from the test, which stops at the first unfinished gun and would
    // leave later ones unstepped. An empty list counts as done.
    for (AttackPoint* gun : guns)
        gun->cycle(0);
    return std::ranges::all_of(guns, [](const AttackPoint* gun) { return gun->isAttackOver(); });
}

void AttackPoint::finishStep()
{
    if (m_bossGun && m_stepIndex + 1 < std::ssize(m_bossGun->runs)) {
        // Clears the counters, so the next step begins with its own start delay.
        reset();
        setBullet(m_stepIndex + 1);
    } else {
        m_done = true;
    }
}

Point AttackPoint::target() const
{
    XPlane* plane = m_delegate->getPlane();
    return {plane->getBodyX(), plane->getBodyY()};
}

void AttackPoint::takeGunPoint()
{
    const Point owner{m_owner->getAttackX(), m_owner->getAttackY()};
    const Point aimedAt = target();
    if (m_bullet->spawnAtTarget) {
        m_gunPoint = {static_cast<int>(aimedAt.x), static_cast<int>(aimedAt.y)};
    } else if (m_owner->getAttackType() == kAttackTypeTurret) {
        // The angle is used as measured from straight up: with a barrel of 20, a turn of 90
        // degrees puts the muzzle at (20, 0) from the owner. The x offset plays no part for a
        // turret.
        const float turn = XTool::toRadians(XTool::getRotateDegrees(owner.x, owner.y, aimedAt.x, aimedAt.y));
        const float barrel = m_offset.y;
        m_gunPoint = owner + Point(std::trunc(barrel * std::sin(turn)), std::trunc(barrel * std::cos(turn)));
    } else {
        m_gunPoint = owner + m_offset;
    }
}

void AttackPoint::fireVolley()
{
    // With the flag set, later volleys of the step leave from the point taken for the first, even
    // if the owner has moved. The aim below is still worked out for each volley.
    if (m_firstVolley || !m_bullet->aimOncePerVolley)
        takeGunPoint();
    const float aim = flight::directionBetween(m_gunPoint, target());
    for (const VolleyShot& shot : m_pattern.shape(*m_bullet, m_volleyCounter, aim))
        fire(shot);
}

void AttackPoint::fire(const VolleyShot& shot)
{
    const Point at = m_gunPoint + Point(shot.offsetX, shot.offsetY);
    if (shot.launch == VolleyShot::Launch::Velocity) {
        createBullet(at.x, at.y, shot.vx, shot.vy);
        return;
    }
    EnemyBullet* bullet = createBullet(at.x, at.y);
    if (!bullet)
        return;
    if (shot.launch == VolleyShot::Launch::Direction) {
        bullet->setDir(shot.direction);
        bullet->setVelocity(shot.speedFactor);
        bullet->setAcceleration(shot.speedFactor);
    } else if (shot.launch == VolleyShot::Launch::AtTarget) {
        const Point aimedAt = target();
        bullet->setAim(aimedAt.x, aimedAt.y);
    } else if (shot.launch == VolleyShot::Launch::Laser) {
        makeLaser(*bullet);
    }
}

// A laser's parameters are pairs of an animation id and a repeat count.
void AttackPoint::makeLaser(EnemyBullet& bullet)
{
    const std::vector<int>& params = m_bullet->shootParams;
    std::vector<int> ids;
    std::vector<int> counts;
    // The parameters 5, 2, 7, 1 give the ids 5 and 7 with the counts 2 and 1. An odd value at the
    // end is ignored.
    for (std::size_t i = 0; i + 1 < params.size(); i += 2) {
        ids.push_back(params[i]);
        counts.push_back(params[i + 1]);
    }
    bullet.setLaser(ids, counts);
    // Read by cycle() after the last volley, so the step does not end while the laser plays.
    m_holdFrames = bullet.getLaserFrames();
}

EnemyBullet* AttackPoint::createBullet(float x, float y)
{
    const char ownerType = m_bossGun ? EnemyBullet::kOwnerBoss : EnemyBullet::kOwnerEnemy;
    // m_volleyCounter is still the index of the volley being fired, since cycle() raises it
    // afterwards.
    EnemyBullet* bullet = EnemyBullet::create(m_bullet, m_attack, x, y, ownerType, m_volleyCounter);
    if (!bullet)
        return nullptr;
    bullet->setEnemyID(m_enemyId);
    if (m_bullet->dirHoldFlag)
        bullet->setHoldDir(flight::directionBetween(bullet->getPosition(), target()));
    m_delegate->addEnemyBullet(bullet);
    return bullet;
}

EnemyBullet* AttackPoint::createBullet(float x, float y, float vx, float vy)
{
    EnemyBullet* bullet = createBullet(x, y);
    if (bullet) {
        bullet->setVelocity(vx, vy);
        bullet->setAcceleration(0, 0);
    }
    return bullet;
}
