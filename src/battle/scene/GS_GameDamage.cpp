/*
 * Turns hits on enemies, the boss, bullets and the plane into their consequences. The methods that
 * deal damage test the fight state before they touch the target and answer false when the hit does
 * not land. A kill leads on to score, explosion and loot, a spent boss form to the boss flow. A
 * hit on the plane raises the shield while the stock holds one and costs a life otherwise.
 */
#include "battle/scene/GS_Game.h"

#include "battle/entities/enemy/Boss.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/Entities.h"
#include "battle/scene/LootField.h"
#include "battle/scene/Stock.h"
#include "battle/scene/stage/BossFlow.h"
#include "engine/actions/Actions.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "services/util/XTool.h"
#include "ui/actions/XShake.h"

using namespace engine;
using namespace entities;

namespace {

constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeAmplitude = 12;
constexpr int kShakeActionTag = 1;
constexpr int kVibrationMs = 400;

// The blast attacks are filled in only for an enemy that has them; otherwise the group keeps its
// defaults.
ExplosionGroup deathOf(const EnemyPlane& enemy)
{
    ExplosionGroup group{.id = enemy.getDestroyBlastType(), .at = positionOf(enemy), .sounds = true};
    if (enemy.hasBlastAttack())
        group.attack = enemy.getBlastAttack();
    if (enemy.hasBlastAttackPlane())
        group.attackPlane = enemy.getBlastAttackPlane();
    return group;
}

} // namespace

void GS_Game::addWeaponBullet(WeaponBullet* shot)
{
    m_field->addWeaponBullet(shot);
}

void GS_Game::addEnemyBullet(EnemyBullet* bullet)
{
    m_field->addEnemyBullet(bullet);
}

bool GS_Game::hurtEnemy(EnemyPlane* enemy, int damage)
{
    // The damage rate is applied here and the product is cut to a whole number: a damage of 5 at a
    // rate of 1.5 takes 7.
    if (m_state != kBattleStateFight || !enemy->hurt(strengthened(damage)))
        return false;
    if (enemy->isDead())
        onEnemyKilled(*enemy);
    return true;
}

void GS_Game::onEnemyKilled(EnemyPlane& enemy)
{
    // In an energy fight the dead enemy's bullets go with it, matched by the id of the enemy that
    // fired them.
    if (client::fight().isEnergy) {
        for (EnemyBullet* bullet : m_field->enemyBullets()) {
            if (bullet->getEnemyID() == enemy.getId())
                m_field->clearEnemyBullet(true, bullet);
        }
    }
    refreshGameScore(enemy.getScore());
    m_field->play(deathOf(enemy));
    m_loot->generateEnemyLoot(enemy);
    // The waiting enemies die directly and not through hurtEnemy(), so this method adds no score,
    // explosion or loot for them.
    if (enemy.getSpecialType() == EnemyData::Special::CancelsWaiting) {
        for (EnemyPlane* other : m_field->enemies()) {
            if (other->isStandBy())
                other->die();
        }
    }
}

void GS_Game::clearEnemyPlane()
{
    // Going through hurtEnemy() gives the usual score and loot for a kill, and does nothing
    // outside the fight state.
    for (EnemyPlane* enemy : m_field->enemies())
        hurtEnemy(enemy, enemy->getHp());
}

void GS_Game::clearHostiles()
{
    m_field->clearEnemyBullets(true);
    clearEnemyPlane();
}

bool GS_Game::hurtBoss(int damage)
{
    Boss* boss = getBoss();
    if (m_state != kBattleStateFight || !boss || !boss->hurt(strengthened(damage)))
        return false;
    // Hit points are kept per form, so using up any form, not just the last, leads here.
    if (boss->getHp(boss->getFormIndex()) <= 0) {
        m_bossFlow->onFormSpent();
        clearHostiles();
        setPlanePauseShoot(true);
    }
    return true;
}

bool GS_Game::hurtEnemyBullet(EnemyBullet* bullet, int damage)
{
    // Unlike damage to enemies and bosses, damage to a bullet is not multiplied by the damage
    // rate.
    if (m_state != kBattleStateFight || !bullet->hurt(damage))
        return false;
    if (bullet->isDead()) {
        m_field->play({.id = bullet->getDestroyBlastType(),
                       .at = positionOf(*bullet),
                       .sounds = bullet->isBlastDestory()});
    }
    return true;
}

bool GS_Game::isHurtPlane() const
{
    // The state is tested first because the plane does not exist until loading has made it.
    return m_state == kBattleStateFight && !isShowTrans() && m_plane->isHurtable();
}

bool GS_Game::hurtPlane(int damage)
{
    if (!isHurtPlane())
        return false;
    shakeUnderHit();
    if (stock::count(kItemShield) > 0)
        m_plane->shieldShow();
    else
        loseLife(damage);
    return true;
}

void GS_Game::shakeUnderHit()
{
    // A second hit restarts the shake instead of adding to it. The stopped sequence never reaches
    // its closing call, so m_layerShaking stays true until the new one ends.
    m_fightLayer->stopActionByTag(kShakeActionTag);
    Action* shake = act::sequence({XShake::create(kShakeSeconds, 0, kShakeAmplitude, kShakeAmplitude),
                                   act::call([this] { toplayerShakeOver(); })});
    m_fightLayer->runAction(shake)->setTag(kShakeActionTag);
    m_layerShaking = true;
    XTool::vibrate(kVibrationMs);
}

void GS_Game::loseLife(int damage)
{
    // A plane that is shot down is below the view at once.
    const Point at = positionOf(*m_plane);
    m_plane->hurt(damage);
    m_plane->setHealAllowed(false);
    m_plane->resetAlphaTime();

    // The life is spent before the count is read: from 1 it falls to 0, which makes this the last
    // one and clears the field, while from 2 it falls to 1 and the enemies stay.
    stock::spend(kItemLife);
    refreshHpLabel();
    const bool wasLast = stock::count(kItemLife) == 0;
    if (wasLast)
        clearHostiles();
    m_loot->generatePlaneLoot(wasLast, at);
    m_field->play({.id = m_plane->getDestroyBlastType(), .at = at, .sounds = true});
    m_field->clearPlaneLasers();
    // A laser is fired only once; a plane that flies on has to light it again.
    m_plane->resetAttackPoints();
}
