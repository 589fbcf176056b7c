/*
 * Flies an escort after the plane and fires its guns. moveToPos() turns the plane's position into
 * a target by adding the slot, and each cycle() closes part of the distance, steps the armament
 * unless a pause is set, and steps the hull. m_pos is where the wingman is and the layer is what
 * is drawn, so a change of one must be passed on to the other. When the hull's exit animation
 * finishes the layer is hidden; the end of another one leads back to flying.
 */
#include "battle/entities/player/Wingman.h"

#include "anim/AnimationElement.h"
#include "battle/entities/KeyedValue.h"
#include "gamedata/client/NWingmanData.h"
#include "gamedata/tables/GameData.h"

using namespace engine;

namespace {

enum Animation { kAnimationFly = 0, kAnimationExit = 1, kAnimationReturn = 3, kAnimationEntry = 4 };

// At this group of the plane's the wingmen keep the guns they have.
constexpr int kUnchangedGroup = 2;
// Each frame a wingman covers its follow speed, divided by one of these, of the way to its slot.
constexpr float kNearDivisor = 130;
constexpr float kFarDivisor = 110;
constexpr float kLandingStep = 0.001f;
constexpr std::uint8_t kTranslucent = 102;

} // namespace

const std::string Wingman::attackStr = "wingman_wingmanAttack";

bool Wingman::init(PlaneAttackPointDelegate* delegate, const NWingmanData* record, int index, bool energy)
{
    if (!record || index < 0 || index >= record->wingmanCount())
        return false;
    m_hull = AnimationElement::create(record->animFiles[index], record->getImageFileNames(index));
    if (!m_hull)
        return false;
    m_delegate = delegate;
    m_record = record;
    m_index = index;
    m_energy = energy;

    m_layer = XSprite::create();
    m_layer->setVisible(!energy);
    addChild(m_layer);
    m_layer->addChild(m_hull);
    m_hull->setDelegate(this);
    m_hull->startAnimation(kAnimationEntry, false);
    // Even indexes are mirrored, odd ones not. This has to come before initWeapon(), which hands
    // m_mirror to the armament.
    setMirror(index % 2 == 0);

    m_slot = record->offsets[index];
    m_followSpeed = record->followSpeeds[index];
    keyed::set(attackStr, GameData::sharedGameData()->getWingmanAttack());
    initWeapon();
    // Set after initWeapon(), because in energy mode its setCurWeapon() sets all three pauses, and
    // here only the wingman's own should remain.
    m_paused = false;
    m_pausedByPlane = false;
    m_pausedBySelf = energy;
    return true;
}

void Wingman::cycle(float)
{
    cycleMove();
    cycleShoot();
    m_hull->cycle();
}

void Wingman::moveToPos(float x, float y, bool immediate)
{
    m_moving = true;
    m_target = Point(x, y) + m_slot;
    // The jump leaves m_moving set; the next cycleMove() finds no way left, lands and clears it.
    if (immediate) {
        initPos(x, y);
        setPos(m_pos.x, m_pos.y);
    }
}

void Wingman::initPos(float x, float y)
{
    m_pos = Point(x, y) + m_slot;
}

void Wingman::setPos(float x, float y)
{
    m_layer->setPosition(x, y);
}

void Wingman::setMirror(bool mirror)
{
    m_mirror = mirror;
    // The width is taken from the height, which is never negated here, so repeated calls do not
    // flip the sprite back and a new scale is kept.
    m_layer->setScaleX(mirror ? -m_layer->getScaleY() : m_layer->getScaleY());
}

void Wingman::cycleMove()
{
    if (!m_moving)
        return;
    const Point way = m_target - m_pos;
    // At a follow speed of 13 and 100 points to go, the step is 100 * 13 / 110, about 11.8; at 10
    // points it is 10 * 13 / 130, or 1. Steps that shrink with the distance would never quite
    // arrive, so a tiny one ends in a jump onto the target.
    const bool near = way.length() <= m_followSpeed;
    const Point step = way * m_followSpeed / (near ? kNearDivisor : kFarDivisor);
    if (near && std::abs(step.x) <= kLandingStep) {
        m_pos = m_target;
        m_moving = false;
    } else {
        m_pos += step;
    }
    setPos(m_pos.x, m_pos.y);
}

void Wingman::initWeapon()
{
    m_armament.load(m_record->firstWeaponIds[m_index], m_record->secondWeaponIds[m_index]);
    setCurWeapon(0);
}

void Wingman::setCurWeapon(int group)
{
    if (group == kUnchangedGroup)
        return;
    m_armament.select(group, this, m_mirror, m_delegate);
    if (m_energy)
        setAllPauses(true);
}

void Wingman::cycleShoot()
{
    if (!m_paused && !m_pausedByPlane && !m_pausedBySelf)
        m_armament.cycle(0);
}

void Wingman::setPause(bool& flag, bool pause)
{
    // The guns start afresh on each call, even when the flag already had this value.
    flag = pause;
    resetAttackPoints();
}

void Wingman::setAllPauses(bool pause)
{
    setPauseShoot(pause);
    setPauseShootByPlane(pause);
    setPauseShootSelf(pause);
}

void Wingman::initFriendAttack()
{
    keyed::set(attackStr, GameData::sharedGameData()->getEfWingmanAttack());
}

void Wingman::energy()
{
    m_energy = true;
    setPauseShootSelf(true);
    m_hull->startAnimation(kAnimationExit, false);
}

void Wingman::deEnergy(int)
{
    m_energy = false;
    m_layer->setVisible(true);
    // This also lifts the pauses that were set from outside, not just the one from energy().
    setAllPauses(false);
    m_hull->startAnimation(kAnimationReturn, false);
}

void Wingman::animationDidFinish(AnimationElement* element)
{
    if (element->getAnimationId() == kAnimationExit)
        m_layer->setVisible(false);
    else
        element->startAnimation(kAnimationFly);
}

const Rect* Wingman::getBodyRect() const
{
    return m_hull->bodyRect();
}

Point Wingman::attackPoint() const
{
    const Rect* box = m_hull->attackRectOnly();
    return box ? m_pos + box->center() : m_pos;
}

void Wingman::setOffLocation(float x, float y)
{
    // With x = 40, index 0 gets 40 and index 1 gets -40. The new slot counts from the next
    // moveToPos() or initPos().
    m_slot = {m_index % 2 == 0 ? x : -x, y};
}

void Wingman::setAnimationScale(float scale)
{
    m_layer->setScale(scale);
    // setScale() sets both axes and so drops the mirroring, which setMirror() then restores at the
    // new size.
    setMirror(m_mirror);
}

void Wingman::setAlpha(bool opaque)
{
    m_layer->setOpacity(opaque ? kOpaque : kTranslucent);
}
