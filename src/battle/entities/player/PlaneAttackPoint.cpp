/*
 * Times the fire of one gun: a start delay, then volleys spaced by the shot interval, then a pause
 * before the next burst. When a volley is due, cycle() stores the owner's attack point and the
 * rotation before firing, because createWeaponBullet() turns each shot about that stored point.
 */
#include "battle/entities/player/PlaneAttackPoint.h"

#include "battle/entities/AttackAble.h"
#include "battle/entities/EntityDelegates.h"
#include "battle/entities/player/WeaponBullet.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "services/Frames.h"

namespace {

// The table's percentage was divided in single precision: without this, 53 would come back as 52.
constexpr double kRoundingSlack = 1.000001;

} // namespace

bool PlaneAttackPoint::init(AttackAble* owner, WeaponBulletData* record, bool mirror, char weapon,
                            bool oneBurst)
{
    m_owner = owner;
    m_record = record;
    m_mirror = mirror;
    m_oneBurst = oneBurst;
    if (record) {
        m_interval = frames::fromCount(record->shotInterval);
        m_pause = frames::fromCount(record->burstPause);
        m_delay = frames::fromCount(record->startDelay);
        m_attack = static_cast<int>(record->attackPercent * owner->getAttack(weapon) * kRoundingSlack);
    }
    return true;
}

void PlaneAttackPoint::cycle(float, float rotation)
{
    if (!m_record || m_latched || isBurstDone())
        return;
    // The counter stops at the delay, so this wait happens once until reset(). With a delay of 3,
    // two cycles return here and the third goes on.
    if (m_delayCounter < m_delay && ++m_delayCounter < m_delay)
        return;

    if (m_shotCounter >= m_record->shotsPerBurst) {
        if (++m_pauseCounter >= m_pause)
            resetSelf();
        return;
    }
    // With an interval of 4, four cycles count and the fifth fires.
    if (m_frameCounter < m_interval) {
        ++m_frameCounter;
        return;
    }

    m_frameCounter = 0;
    m_point = {m_owner->getAttackX(), m_owner->getAttackY()};
    m_rotation = rotation;
    fireVolley();
    // Without a pause the next burst follows on directly. A gun of one burst keeps its full count,
    // by which isBurstDone() knows it has finished.
    if (++m_shotCounter >= m_record->shotsPerBurst && m_pause < 1 && !m_oneBurst)
        m_shotCounter = 0;
}

bool PlaneAttackPoint::isBurstDone() const
{
    return m_oneBurst && (!m_record || m_latched || m_shotCounter >= m_record->shotsPerBurst);
}

void PlaneAttackPoint::reset()
{
    resetSelf();
    m_delayCounter = 0;
}

void PlaneAttackPoint::resetSelf()
{
    m_frameCounter = 0;
    m_shotCounter = 0;
    m_pauseCounter = 0;
    // Releases a laser to be fired again.
    m_latched = false;
}

WeaponBullet* PlaneAttackPoint::createWeaponBullet(float x, float y, float rotation)
{
    WeaponBullet* shot = WeaponBullet::create(m_record, m_attack, x, y, m_shotCounter, m_mirror);
    if (!shot)
        return nullptr;
    shot->setGunRotation(rotation, m_point);
    if (m_delegate)
        m_delegate->addWeaponBullet(shot);
    return shot;
}
