#include "battle/scene/Battlefield.h"

#include "battle/entities/enemy/Boss.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/PlaneAnimations.h"
#include "battle/entities/player/WeaponBullet.h"
#include "battle/entities/player/WeaponBulletAnim.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Entities.h"
#include "battle/scene/FightZ.h"
#include "battle/scene/GS_Game.h"
#include "services/util/XTool.h"

#include <algorithm>

using namespace engine;
using namespace entities;

namespace {

constexpr int kBossTargetId = 0;
constexpr int kStraightUp = 90;
// A laser ends one part in this many of the way up its target's body.
constexpr int kLaserDepthDivisor = 5;

// A bomb shot does no harm itself: its explosions carry its attack.
ExplosionGroup explosionOf(const WeaponBullet& shot, int groupId, Point at)
{
    ExplosionGroup group{.id = groupId, .at = at, .mirrored = shot.isMirror()};
    if (shot.isBomb())
        group.attack = shot.getAttack();
    return group;
}

} // namespace

// What one shot hits in one frame.
class Battlefield::ShotHits {
public:
    ShotHits(Battlefield& field, WeaponBullet& shot) : m_field(field), m_shot(shot) { placeBox(); }

    bool reaches(const Rect& body) const { return m_box.intersects(body); }
    bool isConsumed() const { return m_hit && !m_shot.isThrough(); }

    // `hurt` deals the target its damage and answers whether it took it.
    template <class Hurt>
    void strike(Object* target, const Rect& body, bool keepsParticlesPlain, Hurt hurt)
    {
        const std::optional<Rect> overlap = XTool::getRectIntersected(m_box, body);
        if (!overlap)
            return;
        m_overlapped = true;
        if (!m_shot.isDamage() || m_shot.isThroughOnce(target) ||
            !hurt(m_shot.isBomb() ? 0 : m_shot.getAttack()))
            return;
        m_hit = true;

        ExplosionGroup group = explosionOf(m_shot, m_shot.getHitBlastType(), overlap->center());
        group.keepsParticlesPlain = keepsParticlesPlain;
        if (m_shot.isLaser()) {
            stopLaserIn(body, group);
        } else {
            group.scattered = true;
            m_field.play(group);
        }
    }

    void finish()
    {
        if (m_hit)
            m_shot.resetDamageCount();
        if (m_shot.isThrough()) {
            m_shot.setSlowed(m_overlapped);
            if (m_overlapped)
                m_shot.countHit();
        } else if (m_shot.isLaser()) {
            m_shot.setLaserAEScissor();
        } else if (m_hit) {
            m_shot.die();
        }
        if (WeaponBulletAnim* root = m_shot.getBlastEffect(); root && m_laserBlasted)
            root->open(m_field.bankVariant());
    }

private:
    void placeBox()
    {
        m_box = placed(*m_shot.getAttackRect(), m_shot);
        m_box.height = std::min(m_shot.getAttackHeight(), m_shot.getLaserHeight());
    }

    void stopLaserIn(const Rect& body, ExplosionGroup group)
    {
        m_shot.setLaserHeight(body.y + body.height / kLaserDepthDivisor - m_box.y);
        placeBox();
        m_shot.showLaserHit();
        if (!m_shot.isLaserBlastHurt())
            return;
        m_shot.resetLaserHurtCount();
        group.id = m_shot.getLaserBlastType();
        group.randomlyTurned = true;
        m_field.play(group);
        m_laserBlasted = true;
    }

    Battlefield& m_field;
    WeaponBullet& m_shot;
    Rect m_box;
    bool m_overlapped = false;
    bool m_hit = false;
    bool m_laserBlasted = false;
};

void Battlefield::addWeaponBullet(WeaponBullet* shot)
{
    m_game.getFightLayer()->addChild(shot, kFightZShot);
    m_weaponBullets.emplace_back(shot);
}

void Battlefield::cycleWeaponBulletSet()
{
    removeDead(m_weaponBullets);
    collectTargets();
    for (WeaponBullet* shot : m_weaponBullets) {
        if (!shot->isDead())
            cycleShot(*shot);
    }
}

void Battlefield::cycleShot(WeaponBullet& shot)
{
    if (shot.isLaser())
        shot.setPosByOwner();
    if (shot.needsBlastEffect())
        addLaserRoot(shot);
    if (shot.getAttackRect() && !shot.hasDivideData())
        testShot(shot);

    shot.cycle(0);
    if (!shot.isLaser() && !isInView(shot))
        shot.die();
    playShotEffects(shot);
    if (shot.isFollow())
        homeShot(shot);
    if (shot.isAim())
        aimShot(shot);
}

void Battlefield::testShot(WeaponBullet& shot)
{
    ShotHits hits(*this, shot);
    for (const Target<EnemyBullet>& target : m_bulletTargets) {
        if (hits.reaches(target.box) && !target.entity->isDead()) {
            hits.strike(target.entity, target.box, true,
                        [&](int damage) { return m_game.hurtEnemyBullet(target.entity, damage); });
        }
    }
    if (!hits.isConsumed())
        testShotAgainstEnemies(shot, hits);
    if (Boss* boss = damageableBoss(); boss && !hits.isConsumed()) {
        hits.strike(boss, placed(boss->getBodyRect(), *boss), false,
                    [this](int damage) { return m_game.hurtBoss(damage); });
    }
    hits.finish();
}

void Battlefield::testShotAgainstEnemies(const WeaponBullet& shot, ShotHits& hits)
{
    const auto strike = [&](const Target<EnemyPlane>& target) {
        hits.strike(target.entity, target.box, shot.isLaser() && shot.isThrough(),
                    [&](int damage) { return m_game.hurtEnemy(target.entity, damage); });
    };
    const bool stopsAtLowest = shot.isLaser() && !shot.isThrough();
    const Target<EnemyPlane>* lowest = nullptr;
    for (const Target<EnemyPlane>& target : m_enemyTargets) {
        if (!hits.reaches(target.box) || target.entity->isDead() || target.entity->hasSonAlive())
            continue;
        if (!stopsAtLowest)
            strike(target);
        else if (target.entity->getPosY() < (lowest ? lowest->entity->getPosY() : Common::viewHeight()))
            lowest = &target;
    }
    if (lowest)
        strike(*lowest);
}

void Battlefield::playShotEffects(WeaponBullet& shot)
{
    const Point at = positionOf(shot);
    if (shot.isSuicide() && shot.isSuicideBomb()) {
        play(explosionOf(shot, shot.getHitBlastType(), at));
        shot.die();
    }
    if (shot.isDivideDue()) {
        const WeaponBullet::DivideData& divide = shot.getDivideData();
        ExplosionGroup group = explosionOf(shot, divide.blastGroup, at);
        group.divideDelay = divide.delay;
        group.divideBulletId = divide.weaponBulletId;
        play(group);
        shot.die();
    }
    if (shot.isPassBlast())
        play({.id = shot.getPassBlastType(),
              .at = at,
              .mirrored = shot.isMirror(),
              .direction = shot.getDir()});
}

void Battlefield::homeShot(WeaponBullet& shot)
{
    const auto follow = [&shot](const EnemyPlane& enemy) {
        shot.setFollowEnd(enemy.getId(), enemy.getPosX(), enemy.getPosY());
    };
    if (shot.hasFather()) {
        shot.setFollowChildEnd();
    } else if (const Boss* boss = m_game.getBoss()) {
        shot.setFollowEnd(kBossTargetId, boss->getPosX(), boss->getPosY());
    } else if (shot.getEnemyId() == WeaponBullet::kNoTarget) {
        if (const EnemyPlane* drawn = drawEnemy(); drawn && isInView(*drawn))
            follow(*drawn);
        else
            shot.setFollowEnd(WeaponBullet::kGivenUp, 0, 0);
    } else if (const EnemyPlane* target = getEnemy(shot.getEnemyId())) {
        follow(*target);
    }
}

void Battlefield::aimShot(WeaponBullet& shot)
{
    const auto aimAt = [&shot](Point target) {
        const float degrees = XTool::getLineDegrees(shot.getPosX(), shot.getPosY(), target.x, target.y);
        shot.setAimDir(static_cast<int>(degrees));
    };
    if (shot.hasFather())
        shot.setFollowChildDir();
    else if (const Boss* boss = m_game.getBoss())
        aimAt(positionOf(*boss));
    else if (const EnemyPlane* drawn = drawEnemy())
        aimAt(positionOf(*drawn));
    else
        shot.setAimDir(kStraightUp);
}

EnemyPlane* Battlefield::drawEnemy() const
{
    if (m_enemies.empty())
        return nullptr;
    return m_enemies[XTool::getNextRnd(0, static_cast<int>(m_enemies.size()) - 1)];
}

int Battlefield::bankVariant() const
{
    return m_game.getPlane()->getCurTileID() - ANIMATION_MOVE_NORMAL;
}

void Battlefield::addLaserRoot(WeaponBullet& shot)
{
    const Point at = positionOf(*m_game.getPlane());
    WeaponBulletAnim* root = WeaponBulletAnim::create(&shot, at.x, at.y, bankVariant());
    if (!root)
        return;
    m_game.getFightLayer()->addChild(root, kFightZLaserRoot);
    m_weaponBulletAnims.emplace_back(root);
    shot.setBlastEffect(root);
}

void Battlefield::cycleWeaponBulletAnim()
{
    removeDead(m_weaponBulletAnims);
    const Point at = positionOf(*m_game.getPlane());
    for (WeaponBulletAnim* root : m_weaponBulletAnims) {
        root->cycle();
        root->setPos(at.x, at.y);
        if (root->isAttached())
            root->setCurIndex(bankVariant());
    }
}
