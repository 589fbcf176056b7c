#include "battle/scene/Battlefield.h"

#include "battle/entities/effects/Blast.h"
#include "battle/entities/enemy/Boss.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/PlaneAttackPoint.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Entities.h"
#include "battle/scene/GS_Game.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "gamedata/tables/GameData.h"

using namespace engine;
using namespace entities;

namespace {

// An explosion hurts on every frame, so a fast device deals it out in halves.
int perFrame(int damage)
{
    return static_cast<int>(damage / Common::getFpsRate());
}

} // namespace

void Battlefield::cycleBlastSet()
{
    removeDead(m_blasts);
    collectTargets();
    // By index: a kill adds its explosions to the list.
    for (size_t i = 0; i < m_blasts.size(); ++i) {
        Blast& blast = *m_blasts[i];
        dealBlastDamage(blast);
        blast.cycle(0);
        if (blast.isDivideDue())
            divide(blast);
    }
}

void Battlefield::dealBlastDamage(Blast& blast)
{
    const Rect attackBox = blast.getAttackRect();
    if (attackBox.isZero())
        return;
    const Rect box = placed(attackBox, blast);

    if (blast.isDamaging()) {
        const int damage = perFrame(blast.getAttack(kMainWeapon));
        if (const Boss* boss = damageableBoss(); boss && box.intersects(placed(boss->getBodyRect(), *boss)))
            m_game.hurtBoss(damage);
        for (const auto& [enemy, body] : m_enemyTargets) {
            if (box.intersects(body) && !enemy->isDead())
                m_game.hurtEnemy(enemy, enemy->getAttackType() == kAttackTypeBlastProof ? 0 : damage);
        }
        for (const auto& [bullet, body] : m_bulletTargets) {
            if (box.intersects(body))
                m_game.hurtEnemyBullet(bullet, damage);
        }
    }

    XPlane* plane = m_game.getPlane();
    if (blast.getAttackPlane() >= 0 && !plane->isDead() && box.intersects(plane->getHitBox()))
        m_game.hurtPlane(perFrame(blast.getAttackPlane()));
}

void Battlefield::divide(Blast& blast)
{
    WeaponBulletData* record =
        GameData::sharedGameData()->getWeaponBulletDatas().row(blast.getDivideBulletId());
    if (record) {
        PlaneAttackPoint* gun = PlaneAttackPoint::create(&blast, record, blast.isMirror(), kMainWeapon, true);
        gun->setDelegate(&m_game);
        m_divideGuns.push_back({&blast, gun});
    }
    blast.die();
}

void Battlefield::cycleDivideBullet()
{
    for (const DivideGun& divided : m_divideGuns)
        divided.gun->cycle(0, 0);
    std::erase_if(m_divideGuns, [](const DivideGun& divided) { return divided.gun->isBurstDone(); });
}
