/*
 * Takes a bullet from launch to death. create() makes or reuses one and launch() loads its record
 * and sends it straight down, after which the caller may turn or aim it. Each cycle() then begins
 * a pending hold, moves the bullet, counts the hold down and steps the animation. Changes of
 * heading pass through head(), which sets velocity and acceleration together. A laser instead
 * advances from stage to stage as its animations end, and dying merely sets a flag.
 */
#include "battle/entities/enemy/EnemyBullet.h"

#include "anim/AnimationElement.h"
#include "battle/entities/AnimationModels.h"
#include "battle/entities/EntityCacheElement.h"
#include "battle/entities/Flight.h"
#include "battle/entities/enemy/EnemyRules.h"
#include "gamedata/records/enemy/BulletData.h"
#include "services/Common.h"
#include "services/Frames.h"

#include <algorithm>

using namespace engine;

namespace {

using AnimMode = BulletData::AnimMode;
using EnemyBulletCacheElement = EntityCacheElement<EnemyBullet, BulletData>;
using Models = AnimationModels<EnemyBullet, AnimationElement>;

constexpr float kStraightDown = -90;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

} // namespace

EnemyBullet* EnemyBullet::create(BulletData* data, int attack, float x, float y, char ownerType,
                                 int shotIndex)
{
    if (!data)
        return nullptr;
    EnemyBullet* bullet = isCache() ? addEnemyBullet(data) : make<EnemyBullet>(data);
    if (bullet)
        bullet->launch(data, attack, x, y, ownerType, shotIndex);
    return bullet;
}

bool EnemyBullet::init(BulletData* data)
{
    m_data = data;
    m_animation = Models::copyFor(*data);
    addChild(m_animation);
    return m_animation != nullptr;
}

EnemyBullet* EnemyBullet::addEnemyBullet(BulletData* data)
{
    EnemyBullet* bullet = EnemyBulletCacheElement::take(data);
    if (bullet)
        bullet->reset();
    return bullet;
}

void EnemyBullet::purgeCache()
{
    EnemyBulletCacheElement::purge();
    Models::purge();
}

// Clears what a pooled bullet's last flight left behind and launch() does not set.
void EnemyBullet::reset()
{
    m_enemyId = kNoEnemy;
    m_closeToPlane = false;
    m_dead = false;
    m_moveCounter = 0;
    m_accelCounter = 0;
    m_followStarted = false;
    // Must be empty before launch() calls playFlight(), which would otherwise take the bullet for
    // a laser.
    m_laserStages.clear();
    m_laserFrames = 0;
    m_animation->setRotation(0);
}

void EnemyBullet::launch(BulletData* data, int attack, float x, float y, char ownerType, int shotIndex)
{
    m_data = data;
    m_attack = attack;
    m_ownerType = ownerType;
    m_shotIndex = shotIndex;
    m_hp = data->hp;
    m_hold = data->hasDirHold ? Hold::Pending : Hold::None;
    m_holdDir = data->dirHoldAngle;
    m_bouncesLeft = data->bounceCount;
    m_followFrames = data->followFrames;

    const BulletData::Offset& offset = data->offsetOf(shotIndex);
    setPosition(x + offset.x, y - offset.y);
    // Needs the record and the shot index set above, as both go into the speed.
    setDir(kStraightDown);
    playFlight();
}

void EnemyBullet::initHpRate(float)
{
    m_hp = m_data->hp;
}

void EnemyBullet::playFlight()
{
    // Set again on each call because a hold removes the delegate.
    m_animation->setDelegate(this);
    if (isLaser()) {
        m_animation->startAnimation(m_laserStages[m_laserIndex].animationId, false);
        return;
    }
    const AnimMode mode = m_data->animMode;
    // Shot 5 with 3 variants plays variant 2; the floor of 1 avoids a modulo by zero.
    const int variant = mode == AnimMode::Variants ? m_shotIndex % std::max<int>(1, m_data->animVariants) : 0;
    m_animation->startAnimation(m_data->animId + variant,
                                mode != AnimMode::Once && mode != AnimMode::OnceThenLoop);
}

void EnemyBullet::animationDidFinish(AnimationElement*)
{
    if (isLaser())
        advanceLaser();
    else if (m_data->animMode == AnimMode::OnceThenLoop)
        m_animation->startAnimation(m_data->animId + 1);
}

void EnemyBullet::setLaser(const std::vector<int>& ids, const std::vector<int>& counts)
{
    // The shorter list decides how many stages there are.
    for (std::size_t k = 0; k < std::min(ids.size(), counts.size()); ++k) {
        // A missing animation would never end, and only its end takes a laser off the field.
        const int time = m_animation->getAnimationTime(ids[k]);
        if (time <= 0)
            continue;
        m_laserStages.push_back({ids[k], counts[k]});
        m_laserFrames += static_cast<int>(time * Common::getFpsRate() * counts[k]);
    }
    m_laserIndex = 0;
    m_laserRepeat = 0;
    // With no playable stage nothing would ever end the laser, so it dies at once.
    if (isLaser())
        playFlight();
    else
        die();
}

void EnemyBullet::advanceLaser()
{
    // With a count of 2, the first end replays the stage and the second moves on to the next, or
    // kills the laser after the last.
    if (++m_laserRepeat >= m_laserStages[m_laserIndex].count) {
        if (m_laserIndex + 1 == m_laserStages.size()) {
            die();
            return;
        }
        ++m_laserIndex;
        m_laserRepeat = 0;
    }
    playFlight();
}

void EnemyBullet::setDir(float degrees, bool atRecordSpeed)
{
    // Later shots of a volley differ in speed: shot 2 with a step of 0.5 and a speed of 3 flies at
    // 4.
    head(degrees, atRecordSpeed ? m_shotIndex * m_data->speedStep + m_data->speed : m_velocity.length());
}

void EnemyBullet::setAim(float x, float y)
{
    // Aims from where the bullet is now, and without the volley's speed step.
    head(flight::directionBetween(getPosition(), {x, y}), m_data->speed);
}

void EnemyBullet::head(float degrees, float speed)
{
    turnTo(degrees);
    // Straight down is exact, so that the commonest bullets do not creep sideways.
    const Point unit = degrees == kStraightDown ? Point(0, -1) : flight::unitVector(degrees);
    m_velocity = unit * speed;
    // Replaces any acceleration set before, so setAcceleration() has to come after a change of
    // heading.
    m_acceleration = unit * m_data->acceleration;
}

void EnemyBullet::turnTo(float degrees)
{
    m_dir = degrees;
    // Straight down gives a rotation of 0, and east gives -90.
    if (m_data->turnSprite)
        m_animation->setRotation(kStraightDown - degrees);
}

void EnemyBullet::cycle(float)
{
    if (m_dead)
        return;
    // Waits for the first cycle, so that a heading given after create() is the one resumed after
    // the hold.
    if (m_hold == Hold::Pending)
        startHold();
    move();
    // Counted after the move, so a hold of 3 frames makes exactly 3 moves in the held direction.
    if (m_hold == Hold::Holding)
        cycleHold();
    if (m_followFrames > 0)
        --m_followFrames;
    m_animation->cycle();
}

void EnemyBullet::move()
{
    ++m_moveCounter;
    setPosition(getPosition() + m_velocity * frames::stepScale());
    // With a start of 10 and a count of 5, moves 11 to 15 each add the acceleration. It is added
    // after the position changes, so it first shows in move 12.
    if (m_data->hasAccelStart && m_moveCounter > m_data->accelStart) {
        ++m_accelCounter;
        if (!m_data->hasAccelCount || m_accelCounter <= m_data->accelCount)
            m_velocity += m_acceleration;
    }
    if (m_bouncesLeft > 0)
        bounce();
}

void EnemyBullet::bounce()
{
    // The side walls stand at -viewOffX and at the view's width plus viewOffX.
    const Rect walls(-viewOffX, 0, Common::viewWidth() + 2 * viewOffX, Common::viewHeight());
    Point at = getPosition();
    const bool hitSide = at.x <= walls.x || at.x >= walls.maxX();
    const bool hitEnd = at.y <= walls.y || at.y >= walls.maxY();
    if (hitSide) {
        at.x = at.x <= walls.x ? walls.x : walls.maxX();
        m_velocity.x = -m_velocity.x;
        // Mirrors left and right: -60 becomes 240, with the same vertical part.
        turnTo(kHalfTurn - m_dir);
    }
    if (hitEnd) {
        at.y = at.y <= walls.y ? walls.y : walls.maxY();
        m_velocity.y = -m_velocity.y;
        // Mirrors up and down: -60 becomes 420, which points the same way as 60.
        turnTo(kFullTurn - m_dir);
    }
    if (hitSide || hitEnd) {
        // Hitting a corner turns the bullet on both axes but uses up one bounce.
        --m_bouncesLeft;
        setPosition(at);
    }
}

void EnemyBullet::startHold()
{
    // Keeps the end of the hold animation from being handled as the end of the flight animation.
    m_animation->setDelegate(nullptr);
    m_animation->startAnimation(m_data->dirHoldAnimId, m_data->dirHoldAnimMode != AnimMode::Once);
    m_hold = Hold::Holding;
    m_holdFramesLeft = m_data->dirHoldFrames;
    // Saved before setDir() overwrites it.
    m_dirAfterHold = m_dir;
    setDir(m_holdDir);
}

void EnemyBullet::cycleHold()
{
    if (--m_holdFramesLeft > 0)
        return;
    m_hold = Hold::None;
    // Keeps the current speed, including what acceleration added during the hold.
    setDir(m_dirAfterHold, false);
    playFlight();
}

void EnemyBullet::setFollowPos(float x, float y)
{
    const Point followed{x, y};
    // The first call only notes the position. If the followed point then goes from 100 to 104, the
    // bullet shifts by 4 on top of its own movement.
    if (m_followStarted)
        setPosition(getPosition() + (followed - m_followedPos));
    m_followStarted = true;
    m_followedPos = followed;
}

bool EnemyBullet::hurt(int damage)
{
    if (m_dead)
        return false;
    // A bullet with negative points would die here on any hit, so callers must check getHp()
    // first.
    m_hp -= damage;
    if (m_hp <= 0)
        die();
    return true;
}

const Rect* EnemyBullet::getAttackRect() const
{
    return enemyRules::boxOrNull(m_animation->attackRect());
}

const Rect* EnemyBullet::getBodyRect() const
{
    return enemyRules::boxOrNull(m_animation->bodyRect());
}

bool EnemyBullet::isInView(float x, float y, float width, float height) const
{
    const Rect* body = m_animation->bodyRect();
    // Without a body box, an empty one at the bullet's position is tested.
    return (body ? *body : Rect())
        .movedBy(getPosition())
        .intersects(flight::withMargin({x, y, width, height}));
}

int EnemyBullet::getHitBlastType() const
{
    return m_data->hitBlastType;
}

int EnemyBullet::getDestroyBlastType() const
{
    return m_data->destroyBlastType;
}

bool EnemyBullet::isBlastDestory() const
{
    return m_data->destroyBlastSound;
}
