/*
 * Makes a shot, steps it and answers what a hit with it means. A shot comes from the cache or is
 * built new, and arm() then gives both kinds the same start. Each cycle first serves out the wait,
 * then advances the counters, the picture, the flight and the laser. The questions about hits
 * mostly compare those counters with limits in the record, where a negative limit switches off
 * piercing, self-destruction or the trail.
 */
#include "battle/entities/player/WeaponBullet.h"

#include "anim/AnimationBatchSprite.h"
#include "battle/entities/AnimationModels.h"
#include "battle/entities/EntityCacheElement.h"
#include "battle/entities/Flight.h"
#include "battle/entities/player/WeaponBulletAnim.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "services/Common.h"
#include "services/Frames.h"

#include <algorithm>

using namespace engine;

namespace {

using WeaponBulletCacheElement = EntityCacheElement<WeaponBullet, WeaponBulletData>;
using Models = AnimationModels<WeaponBullet, AnimationBatchSprite>;
using AnimMode = WeaponBulletData::AnimMode;

} // namespace

WeaponBullet* WeaponBullet::create(WeaponBulletData* record, int attack, float x, float y, int shotIndex,
                                   bool mirror)
{
    if (!record)
        return nullptr;
    WeaponBullet* shot = isCache() ? addWeaponBullet(record) : make<WeaponBullet>(record);
    if (shot)
        shot->arm(record, attack, {x, y}, shotIndex, mirror);
    return shot;
}

WeaponBullet* WeaponBullet::addWeaponBullet(WeaponBulletData* record)
{
    WeaponBullet* shot = WeaponBulletCacheElement::take(record);
    if (shot) {
        // Must come before the state is reset, which would forget the effect and leave it pointing
        // at a shot that has moved on to another use.
        shot->setBlastEffect(nullptr);
        // Assigns a fresh state to the base part alone, which clears the counters, flags and links
        // of the last flight in one go.
        static_cast<WeaponBulletState&>(*shot) = {};
        shot->removeAllChildren();
        shot->init(record);
    }
    return shot;
}

void WeaponBullet::purgeCache()
{
    WeaponBulletCacheElement::purge();
    Models::purge();
}

WeaponBullet::~WeaponBullet()
{
    // The effect can outlive the shot, so its pointer back has to be cleared.
    setBlastEffect(nullptr);
}

bool WeaponBullet::init(WeaponBulletData* record)
{
    m_sprite = Models::copyFor(*record);
    if (!m_sprite)
        return false;
    m_sprite->setDelegate(this);
    // The layer is what gets moved, turned and mirrored, so the node itself can stay at its
    // parent's origin.
    m_layer = XSprite::create();
    m_layer->addChild(m_sprite);
    addChild(m_layer);
    return true;
}

void WeaponBullet::arm(WeaponBulletData* record, int attack, Point position, int shotIndex, bool mirror)
{
    // The record and the shot index have to be set before setAnimationID() and setDir(), which
    // read them.
    m_record = record;
    m_attack = attack;
    m_shotIndex = shotIndex;
    m_mirror = mirror;
    setAnimationID(record->animId);

    const WeaponBulletData::Offset& offset = record->offsetOf(shotIndex);
    // The record's y counts downwards: an offset of 10, -20 puts the shot 10 to the right and 20
    // up, or 10 to the left and 20 up when mirrored.
    moveTo(position + Point(mirror ? -offset.x : offset.x, -offset.y));
    m_layer->setScaleX(mirror ? -1 : 1);
    setDir(kAhead);

    // Starts with the interval already served, so the first contact does damage at once.
    m_damageCounter = record->pierceInterval;
    m_laserHeight = Common::viewHeight();
    // Halving would turn "never", -1, into 0.
    m_laserHurtDelay = record->laserHurtDelay < 0 ? -1 : frames::fromCount(record->laserHurtDelay);
    // Even without a wait the shot starts hidden; its first cycle shows it and the second moves
    // it.
    setWait(0);
}

void WeaponBullet::setAnimationID(int id)
{
    switch (m_record->animMode) {
    case AnimMode::Once:
    case AnimMode::OnceThenLoop: m_sprite->startAnimation(id, false); break;
    case AnimMode::Variants:
        // With 3 variants, shot 4 plays id + 1. The lower bound of 1 keeps the remainder from
        // dividing by 0.
        m_sprite->startAnimation(id + m_shotIndex % std::max<int>(m_record->animVariants, 1));
        break;
    default: m_sprite->startAnimation(id); break;
    }
}

void WeaponBullet::animationDidFinish(AnimationBatchSprite* sprite)
{
    // The follow-up must have the next id: 12 goes on to 13.
    if (m_record->animMode == AnimMode::OnceThenLoop)
        sprite->startAnimation(sprite->getAnimationId() + 1);
}

void WeaponBullet::setWait(float seconds)
{
    m_waiting = true;
    m_waitFrames = frames::nearestToSeconds(seconds);
    m_layer->setVisible(false);
}

void WeaponBullet::cycle(float)
{
    if (m_dead)
        return;
    if (m_waiting) {
        // A wait of 3 frames uses up three cycles, the third of which shows the shot, and it flies
        // from the fourth.
        m_waiting = --m_waitFrames > 0;
        m_layer->setVisible(!m_waiting);
        return;
    }
    ++m_trailCounter;
    ++m_damageCounter;
    m_sprite->cycle();
    cycleMove();
    cycleLaser();
}

void WeaponBullet::die()
{
    m_dead = true;
    if (m_blastEffect)
        m_blastEffect->die();
}

bool WeaponBullet::isInView(float x, float y, float width, float height) const
{
    const Rect* body = m_sprite->bodyRect();
    // A frame without a body box counts as out of view.
    return body && body->movedBy(m_pos).intersects(flight::withMargin({x, y, width, height}));
}

const Rect* WeaponBullet::getAttackRect() const
{
    return m_sprite->attackRect();
}

const Rect* WeaponBullet::getAttackRectOnly() const
{
    return m_sprite->attackRectOnly();
}

float WeaponBullet::getAttackHeight() const
{
    if (m_beam && m_beam->isTiled())
        return m_beam->tiledHeight();
    const Rect* box = getAttackRect();
    return box ? box->height : 0;
}

int WeaponBullet::getAttack() const
{
    // Each hit takes off a share of the full attack, not of what is left: 100 with a drop of 0.25
    // is 50 after two hits, and the bound holds it at 0 after five.
    return std::max(0, static_cast<int>(m_attack * (1 - m_hits * m_record->damageDrop)));
}

bool WeaponBullet::isBomb() const
{
    return m_record->isBomb;
}

int WeaponBullet::getHitBlastType() const
{
    return m_record->hitBlastType;
}

bool WeaponBullet::isThrough() const
{
    // An interval of 0 still pierces, and does damage on every cycle.
    return m_record->pierceInterval >= 0;
}

bool WeaponBullet::isDamage() const
{
    return m_damageCounter >= m_record->pierceInterval;
}

bool WeaponBullet::isThroughOnce(Object* target)
{
    if (!m_record->oncePerTarget)
        return false;
    if (std::ranges::find(m_targetsHit, target, &Ref<Object>::get) != m_targetsHit.end())
        return true;
    m_targetsHit.emplace_back(target);
    return false;
}

bool WeaponBullet::isSuicide() const
{
    return m_record->selfDestructFrames >= 0;
}

bool WeaponBullet::isSuicideBomb() const
{
    // With self-destruction switched off the limit is negative and this is true, so isSuicide()
    // has to be asked as well. The frames counted leave out waiting and hovering.
    return m_flightFrames >= m_record->selfDestructFrames;
}

bool WeaponBullet::isPassBlast()
{
    if (m_record->trailInterval < 0 || getPassBlastType() < 0 || m_trailCounter < m_record->trailInterval)
        return false;
    // Only an answer of true restarts the count, so a second caller in the same frame would get
    // false.
    m_trailCounter = 0;
    return true;
}

int WeaponBullet::getPassBlastType() const
{
    return m_record->trailBlastType;
}

void WeaponBullet::setDivideData(int frames, int blastGroup, int delay, int weaponBulletId)
{
    m_divides = true;
    m_divide = {frames, blastGroup, delay, weaponBulletId};
}

bool WeaponBullet::isDivideDue() const
{
    // Splitting needs a blast group and a bullet id above 0. Time spent hovering does not count
    // towards its frames.
    return m_divide.blastGroup > 0 && m_divide.weaponBulletId > 0 && m_flightFrames >= m_divide.frames;
}
