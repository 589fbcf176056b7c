/*
 * Handles what only a laser does: following its owner, keeping and cutting its length, and timing
 * its blast. The blast waits for its delay, then for an effect to be linked, then for that effect
 * to open.
 */
#include "battle/entities/player/WeaponBullet.h"

#include "battle/entities/AttackAble.h"
#include "battle/entities/player/WeaponBulletAnim.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "services/Common.h"

#include <algorithm>

using namespace engine;

void WeaponBullet::setLaser(char kind, float scrollStep)
{
    m_laserHeight = Common::viewHeight();
    m_beam.emplace(m_sprite, *m_record, kind, scrollStep);
}

void WeaponBullet::setOwner(AttackAble* owner)
{
    m_shooter = owner;
    // An owner that is not an Object leaves the hold empty.
    m_shooterHold = dynamic_cast<Object*>(owner);
}

void WeaponBullet::setPosByOwner()
{
    if (m_shooter)
        moveTo({m_shooter->getAttackX(), m_shooter->getAttackY()});
}

void WeaponBullet::cycleLaser()
{
    if (!m_beam)
        return;
    m_beam->cycle();
    const float viewHeight = Common::viewHeight();
    // Any shortening lasts for one step: in a view 960 high, a beam cut to 300 is back at 960, so
    // it has to be cut anew.
    m_laserHeight = std::min(m_laserHeight + viewHeight, viewHeight);
    // Stops at the delay; a delay of -1 never counts.
    if (m_laserHurtCounter < m_laserHurtDelay)
        ++m_laserHurtCounter;
}

void WeaponBullet::setLaserAEScissor()
{
    // The clip is a box on the screen, so it has to shake with the scene's layer.
    if (m_beam)
        m_beam->cut(m_pos + Point(getParent() ? getParent()->getPositionX() : 0, 0), m_laserHeight);
}

void WeaponBullet::fadeLaserHit()
{
    if (m_beam)
        m_beam->hideFlare();
}

bool WeaponBullet::isLaserHurtReached() const
{
    return m_laserHurtDelay >= 0 && m_laserHurtCounter >= m_laserHurtDelay && getLaserBlastType() >= 0;
}

bool WeaponBullet::needsBlastEffect() const
{
    return isLaser() && !m_blastEffect && isLaserHurtReached();
}

void WeaponBullet::setBlastEffect(WeaponBulletAnim* effect)
{
    // Frees the old effect first, so that no two effects point at this shot.
    if (m_blastEffect)
        m_blastEffect->m_shot = nullptr;
    m_blastEffect = effect;
    if (effect)
        effect->m_shot = this;
}

bool WeaponBullet::isLaserBlastHurt() const
{
    // A hit during the opening does not set off the blast yet.
    return isLaserHurtReached() && m_blastEffect && m_blastEffect->isOpen();
}

int WeaponBullet::getLaserBlastType() const
{
    return m_record->laserHurtValue;
}
