#include "battle/scene/Battlefield.h"

#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/entities/enemy/EnemyLaser.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Entities.h"
#include "battle/scene/FightZ.h"
#include "battle/scene/GS_Game.h"
#include "battle/scene/stage/StageScript.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/client/NClientInit.h"
#include "services/util/XTool.h"

#include <algorithm>

using namespace engine;
using namespace entities;

namespace {

bool isLiveLink(const EnemyPlane& enemy)
{
    return !enemy.isDead() && enemy.getSpecialType() == EnemyData::Special::LaserLink;
}

bool endsAt(const EnemyLaser& laser, const EnemyPlane* enemy)
{
    return laser.getFrom() == enemy || laser.getTo() == enemy;
}

} // namespace

EnemyPlane* Battlefield::getEnemy(int id) const
{
    const auto found = std::ranges::find(m_enemies, id, [](EnemyPlane* enemy) { return enemy->getId(); });
    return found == m_enemies.end() ? nullptr : found->get();
}

void Battlefield::addEnemy(EnemyPlane* enemy)
{
    enemy->setSceneIndex(static_cast<int>(m_enemies.size()));
    m_enemies.emplace_back(enemy);
    m_game.getFightLayer()->addChild(enemy, enemy->isOnTop() ? kFightZEnemyOnTop : kFightZEnemy);
}

void Battlefield::cycleEnemyPlane()
{
    for (size_t i = 0; i < m_enemies.size();) {
        EnemyPlane* enemy = m_enemies[i];
        m_game.script().checkDialogueOf(*enemy);
        if (enemy->canBeRemove()) {
            removeEnemy(enemy);
        } else {
            cycleEnemy(*enemy);
            ++i;
        }
    }
    if (!m_enemies.empty())
        m_game.script().holdForEnemies();
}

void Battlefield::removeEnemy(EnemyPlane* enemy)
{
    for (EnemyLaser* laser : m_enemyLasers) {
        if (endsAt(*laser, enemy))
            laser->die();
    }
    enemy->removeFromParent();
    std::erase_if(m_enemies, [enemy](EnemyPlane* listed) { return listed == enemy; });
}

void Battlefield::cycleEnemy(EnemyPlane& enemy)
{
    const XPlane* plane = m_game.getPlane();
    enemy.setHomingTarget(plane->getPosX(), plane->getPosY());
    enemy.cycle(0);
    if (enemy.isTrackOver() && !isInView(enemy))
        enemy.die();
    ram(enemy);
    if (!enemy.isDead() && enemy.isSelfDestructDue()) {
        enemy.stopSelfDestruct();
        m_game.hurtEnemy(&enemy, enemy.getHp());
    }
    if (isLiveLink(enemy))
        linkLasers(enemy);
}

void Battlefield::ram(EnemyPlane& enemy)
{
    XPlane* plane = m_game.getPlane();
    if (enemy.isDead() || enemy.isStandBy() || !enemy.isCollideAttack() || enemy.hasSonAlive() ||
        plane->isDead())
        return;
    const Rect* box = enemy.getAttackRect();
    if (!box || !placed(*box, enemy).intersects(plane->getHitBox()))
        return;
    if (m_game.hurtPlane(enemy.getCollideAttack()) && enemy.isCollideDead())
        m_game.hurtEnemy(&enemy, enemy.getHp());
}

void Battlefield::linkLasers(EnemyPlane& enemy)
{
    for (EnemyPlane::LaserPartner& partner : enemy.getLaserPartners()) {
        if (partner.linked)
            continue;
        for (EnemyPlane* other : m_enemies) {
            if (other != &enemy && isLiveLink(*other) && other->getLinkKey() == partner.key) {
                addEnemyLaser(EnemyLaser::create(&enemy, other));
                partner.linked = true;
            }
        }
    }
}

void Battlefield::addEnemyLaser(EnemyLaser* laser)
{
    const auto joinsTheSame = [laser](const EnemyLaser* other) {
        return endsAt(*other, laser->getFrom()) && endsAt(*other, laser->getTo());
    };
    if (!laser || std::ranges::any_of(m_enemyLasers, joinsTheSame))
        return;
    m_game.getFightLayer()->addChild(laser, kFightZEnemyLaser);
    m_enemyLasers.emplace_back(laser);
}

void Battlefield::cycleEnemyLaser()
{
    removeDead(m_enemyLasers);
    XPlane* plane = m_game.getPlane();
    for (EnemyLaser* laser : m_enemyLasers) {
        laser->cycle(0);
        if (!plane->isDead() && laser->hurtPlane(plane->getHitBox()))
            m_game.hurtPlane(laser->getAttack());
    }
}

void Battlefield::addEnemyBullet(EnemyBullet* bullet)
{
    bullet->initHpRate(1);
    m_game.getFightLayer()->addChild(bullet, kFightZEnemyBullet);
    m_enemyBullets.emplace_back(bullet);
}

void Battlefield::cycleEnemyBulletSet()
{
    removeDead(m_enemyBullets);
    XPlane* plane = m_game.getPlane();
    const bool canGraze = !plane->isAlpha();
    const float margin = HeronData::sharedData()->clientInit()->nearMissMargin;
    for (EnemyBullet* bullet : m_enemyBullets) {
        if (bullet->isDead())
            continue;
        if (const Rect* attackBox = bullet->getAttackRect(); attackBox && !plane->isDead()) {
            const Rect box = placed(*attackBox, *bullet);
            if (canGraze)
                graze(*bullet, box, grown(plane->getHitBox(), margin / 2));
            hitPlane(*bullet, box);
        }
        if (bullet->getFollowFrames() > 0)
            bullet->setFollowPos(plane->getPosX(), plane->getPosY());
        bullet->cycle(0);
        if (!bullet->isLaser() && !isInView(*bullet))
            bullet->die();
    }
}

void Battlefield::graze(EnemyBullet& bullet, const Rect& bulletBox, const Rect& nearPlane)
{
    const std::optional<Rect> overlap = XTool::getRectIntersected(bulletBox, nearPlane);
    if (overlap && !bullet.isCloseToPlane())
        m_game.getPlane()->showCTPEffect(overlap->center().x, overlap->center().y);
    bullet.setCloseToPlane(overlap.has_value());
}

void Battlefield::hitPlane(EnemyBullet& bullet, const Rect& bulletBox)
{
    const std::optional<Rect> overlap = XTool::getRectIntersected(bulletBox, m_game.getPlane()->getHitBox());
    if (!overlap || !m_game.hurtPlane(bullet.getAttack()))
        return;
    play({.id = bullet.getHitBlastType(), .at = overlap->center()});
    if (!bullet.isLaser())
        bullet.die();
}
