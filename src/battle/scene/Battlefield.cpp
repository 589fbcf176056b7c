/*
 * Stages explosions and particles, collects what can be hit, and clears bullets off the field.
 * play() turns an explosion group into its parts, which become blasts or particle sprites kept in
 * lists of their own. The clearing methods go through play() as well when the bullets are to
 * burst. They only call die() and leave the lists as they are, so dead bullets may still be met
 * there, which is why the code here keeps asking isDead().
 */
#include "battle/scene/Battlefield.h"

#include "battle/entities/effects/Blast.h"
#include "battle/entities/effects/ParticleSprite.h"
#include "battle/entities/enemy/Boss.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/WeaponBullet.h"
#include "battle/scene/Entities.h"
#include "battle/scene/FightZ.h"
#include "battle/scene/GS_Game.h"
#include "engine/nodes/ParticleBatch.h"
#include "gamedata/records/effects/BlastData.h"
#include "gamedata/records/effects/ParticleData.h"
#include "gamedata/tables/GameData.h"
#include "services/graphics/TextureManager.h"
#include "services/util/XTool.h"

using namespace engine;
using namespace entities;

namespace {

constexpr int kScatterStep = 10;
constexpr int kScatterStepsDown = 3;
constexpr int kScatterStepsUp = 4;
constexpr int kTurnStep = 20;
constexpr int kTurnSteps = 18;

// The checks run from the strongest exception down: a group that ignores offsets puts every part
// on its centre, and plain particles keep their offset but are neither mirrored nor scattered. For
// a mirrored group at (100, 200), an offset of (15, 5) gives (85, 205).
Point placeOfPart(const ExplosionGroup& group, const BlastGroupData& row)
{
    if (group.ignoresOffsets)
        return group.at;
    Point offset(row.partOffsetX, row.partOffsetY);
    if (row.partKind == BlastGroupData::PartKind::Particles && group.keepsParticlesPlain)
        return group.at + offset;
    if (group.mirrored)
        offset.x = -offset.x;
    // Drawn anew for each part, in steps of 10, from 30 below to at most 40 above the offset.
    if (group.scattered)
        offset.y += kScatterStep * XTool::getNextRnd(-kScatterStepsDown, kScatterStepsUp);
    return group.at + offset;
}

} // namespace

// Has to run before the first addParticleSp(), which creates its sprites in this batch.
void Battlefield::initParticleNode()
{
    m_particleBatch = ParticleBatch::create(TextureManager::getInstance()->cacheTexture(kParticleTexture));
    m_game.getFightLayer()->addChild(m_particleBatch, kFightZParticles);
}

void Battlefield::addParticleSp(int groupIndex, Point at)
{
    const ParticleGroupData* group = GameData::sharedGameData()->particleGroupDatas.row(groupIndex);
    if (ParticleSprite* sprite = ParticleSprite::create(m_particleBatch, group)) {
        m_particleSprites.emplace_back(sprite);
        sprite->setPos(at);
    }
}

void Battlefield::cycleParticle()
{
    for (ParticleSprite* sprite : m_particleSprites)
        sprite->cycle(0);
    // Done after the loop, since erasing inside it would upset the iteration. A sprite that dies
    // in this frame is gone by the end of the same call.
    std::erase_if(m_particleSprites, [](ParticleSprite* sprite) { return sprite->isDead(); });
}

void Battlefield::play(const ExplosionGroup& group)
{
    // A negative id stands for no explosion, so callers may pass on a blast type without checking
    // it.
    if (group.id < 0)
        return;
    int delay = 0;
    for (const BlastGroupData* row : GameData::sharedGameData()->getBlastGroupDatas(group.id)) {
        for (int part = 0; part < row->partCount; ++part) {
            // The delay runs on across the rows: two parts with a delay of 3 followed by one with
            // 5 start at 3, 6 and 11. Particles add to the sum too, but appear immediately.
            delay += row->partDelay;
            const Point at = placeOfPart(group, *row);
            if (row->partKind == BlastGroupData::PartKind::Blast)
                addBlast(group, *row, at, delay);
            else if (row->partKind == BlastGroupData::PartKind::Particles)
                addParticleSp(row->partId, at);
        }
    }
}

void Battlefield::addBlast(const ExplosionGroup& group, const BlastGroupData& row, Point at, int delay)
{
    BlastData* record = GameData::sharedGameData()->getBlastDatas().row(row.partId);
    Blast* blast = Blast::create(record, !group.sounds, at.x, at.y, delay);
    if (!blast)
        return;
    blast->setBlendFuncParam(row.blendMode);
    if (group.mirrored)
        blast->setMirror(true);
    if (group.randomlyTurned)
        blast->setDir(kTurnStep * XTool::getNextRnd(0, kTurnSteps));
    // Comes after the random turn, so a fixed direction wins when a group has both.
    if (group.direction)
        blast->setDir(*group.direction);
    // An attack value or plane that the group does not set leaves the blast with what it was
    // created with.
    if (group.attack)
        blast->setAttack(*group.attack);
    if (group.attackPlane)
        blast->setAttackPlane(*group.attackPlane);
    blast->setDivideData(group.divideDelay, group.divideBulletId);

    m_blasts.emplace_back(blast);
    blast->setShown(true);
    m_game.getFightLayer()->addChild(blast, kFightZBlast);
}

void Battlefield::collectTargets()
{
    // Both lists are rebuilt from scratch, and their rectangles are placed at the present
    // positions. They go stale as soon as anything moves or dies.
    m_bulletTargets.clear();
    for (EnemyBullet* bullet : m_enemyBullets) {
        // A bullet with exactly 0 hit points still counts as a target; only a negative value or
        // death rules it out.
        if (bullet->getHp() < 0 || bullet->isDead())
            continue;
        if (const Rect* body = bullet->getBodyRect())
            m_bulletTargets.push_back({bullet, placed(*body, *bullet)});
    }
    m_enemyTargets.clear();
    for (EnemyPlane* enemy : m_enemies) {
        // An enemy with a zero body rectangle cannot be hit and is left out.
        if (const Rect body = enemy->getBodyRect(); !body.isZero())
            m_enemyTargets.push_back({enemy, placed(body, *enemy)});
    }
}

Boss* Battlefield::damageableBoss() const
{
    Boss* boss = m_game.getBoss();
    // Returns null when there is no boss or it cannot be hit at the moment, so the result has to
    // be tested before use.
    return boss && !boss->isDead() && boss->isDamageable() && !boss->getBodyRect().isZero() ? boss : nullptr;
}

void Battlefield::clearEnemyBullet(bool explode, EnemyBullet* bullet)
{
    // Checked before die() is called, so that a bullet already dead does not burst a second time.
    if (explode && !bullet->isDead())
        play({.id = bullet->getDestroyBlastType(), .at = positionOf(*bullet), .ignoresOffsets = true});
    bullet->die();
}

void Battlefield::clearEnemyBullets(bool explode)
{
    for (EnemyBullet* bullet : m_enemyBullets)
        clearEnemyBullet(explode, bullet);
}

void Battlefield::clearPlaneBullets(bool explode)
{
    for (WeaponBullet* shot : m_weaponBullets) {
        // All the plane's shots share one explosion group here, while enemy bullets bring their
        // own.
        if (explode && !shot->isDead())
            play({.id = kClearedShotGroup, .at = positionOf(*shot), .ignoresOffsets = true});
        shot->die();
    }
}

void Battlefield::clearPlaneLasers()
{
    for (WeaponBullet* shot : m_weaponBullets) {
        if (shot->isLaser())
            shot->die();
    }
}

void Battlefield::clearWingmanLasers()
{
    for (WeaponBullet* shot : m_weaponBullets) {
        // Lasers without an owner are spared, and the owner has to be tested before its attack
        // type is read.
        if (shot->isLaser() && shot->getOwner() && shot->getOwner()->getAttackType() == kAttackTypeWingman)
            shot->die();
    }
}
