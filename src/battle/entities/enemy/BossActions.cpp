/*
 * Drives a boss frame by frame: cycle() steps the body, the engine fires and the flash, then does
 * the work of the current action. Entering leads to the roar and the roar to the fight, where
 * waits trigger wandering and attacks; an attack runs through start, loop and end and returns to
 * the fight. setAction() makes these changes and also decides whether the boss can be hurt.
 * Actions as long as their animation finish through animationDidFinish(), so the animation ids
 * must match the file's layout.
 */
#include "battle/entities/enemy/Boss.h"

#include "anim/AnimationElement.h"
#include "battle/entities/enemy/AttackPoint.h"
#include "battle/entities/enemy/EnemyRules.h"
#include "gamedata/records/enemy/BossData.h"
#include "services/Common.h"
#include "services/Frames.h"
#include "services/util/XTool.h"

using namespace engine;

namespace {

// A boss's file holds eight animations for each form, then for each attack group three for each form.
enum FormAnimation {
    kIdle = 0,
    kFirstFire = 1,
    kEntering = 5,
    kRoar = 6,
    kBlast = 7,
    kAnimationsPerForm = 8
};
enum AttackAnimation { kAttackStart, kAttackLoop, kAttackEnd, kAnimationsPerAttack };

constexpr float kArrivalStep = 0.5f;

// Null for an empty list.
template <class T>
const T* pickFrom(const std::vector<T>& list)
{
    return list.empty() ? nullptr : &list[XTool::getNextRnd(0, static_cast<int>(list.size()) - 1)];
}

} // namespace

bool Boss::RandomWait::runsOut(const std::vector<float>& secondsToPickFrom)
{
    // A wait of 3 frames returns false three times and true on the fourth call, when the counter
    // reaches 4.
    if (++counter <= frames)
        return false;
    counter = 0;
    // An empty list keeps the former length, so the wait still recurs.
    if (const float* seconds = pickFrom(secondsToPickFrom))
        frames = frames::fromSeconds(*seconds);
    return true;
}

void Boss::cycle(float)
{
    if (m_dead)
        return;
    m_body->cycle();
    for (AnimationElement* fire : m_fires)
        fire->cycle();
    m_flash.cycle(*m_body);

    switch (m_action) {
    case kBossActionEnter: cycleEnter(); break;
    case kBossActionRoar: playOnceThenMoveOn(); break;
    case kBossActionFight:
        playActionAnimation(true);
        cycleWander(true);
        cycleNextAttack();
        break;
    case kBossActionAttackStart:
    case kBossActionAttackEnd:
        playOnceThenMoveOn();
        cycleWander(m_moveWhileAttacking);
        break;
    case kBossActionAttack:
        playActionAnimation(true);
        cycleWander(m_moveWhileAttacking);
        // The attack lasts until the guns report that they are done, not until an animation ends.
        if (AttackPoint::cycleAll(m_guns))
            setAction(kBossActionAttackEnd);
        break;
    case kBossActionBlast: playActionAnimation(false); break;
    case kBossActionLeave:
        playActionAnimation(true);
        cycleMove();
        break;
    }
}

void Boss::setAction(char action)
{
    m_action = action;
    // Leaving counts as fighting too, so a departing boss can still be hurt.
    setFighting(action != kBossActionEnter && action != kBossActionRoar && action != kBossActionBlast);
}

// The engines burn exactly while the boss can be hurt.
void Boss::setFighting(bool fighting)
{
    m_damageable = fighting;
    for (int index = 0; index < kFireCount; ++index) {
        m_fires[index]->setVisible(fighting);
        // For form 1 and fire 2 this is 8 * 1 + 1 + 2 = 11. Ids 1 to 4 of a form are free for
        // fires, as 5 is the entrance.
        if (fighting)
            m_fires[index]->startAnimation(kAnimationsPerForm * m_formIndex + kFirstFire + index);
    }
}

void Boss::cycleEnter()
{
    playActionAnimation(true);
    cycleMove();
    cycleHpFill();
    if (!m_arrived)
        return;
    // Arrival may come before the fill has run its course, so the rest is granted at once.
    completeHpFill();
    setAction(kBossActionRoar);
    m_bossMusic = true;
    // Must follow setAction(), which has just switched fighting off for the roar.
    if (bSprint)
        setFighting(true);
}

void Boss::moveToPos(float x, float y, float speed)
{
    m_target = {x, y * Common::getHeightScale()};
    m_speed = speed * frames::stepScale();
    m_arrived = false;
}

void Boss::cycleMove()
{
    if (m_arrived)
        return;
    const float speed = bSprint ? m_speed * enemyRules::kSprintFactor : m_speed;
    const Point gap = m_target - getPosition();
    const float distance = gap.length();
    // The last step is the gap itself, so the boss lands on the target without overshooting: a gap
    // of 10 at speed 3 takes steps of 3, 3, 3 and 1. The next step is 0, which marks the arrival.
    const Point step = distance <= speed || distance == 0 ? gap : gap * speed / distance;
    setPosition(getPosition() + step);
    m_arrived = std::abs(step.x) < kArrivalStep && std::abs(step.y) < kArrivalStep;
}

void Boss::cycleWander(bool moving)
{
    const BossData& data = *form().data;
    // The order matters: the wait counts only after arrival, and the skip flag is used up only
    // when a wait runs out, so it drops a single way point.
    if (m_arrived && m_wayWait.runsOut(data.wayWaits) && !std::exchange(m_skipWayPoint, false)) {
        const BossData::WayPoint* point = pickFrom(data.wayPoints);
        const float* speed = pickFrom(data.moveTimes);
        if (point && speed)
            moveToPos(point->x, point->y, *speed);
    }
    // A target chosen while standing still is kept, and the boss sets off once moving is allowed.
    if (moving)
        cycleMove();
}

void Boss::cycleNextAttack()
{
    if (!m_attackWait.runsOut(form().data->attackWaits))
        return;
    if (const BossAttackActionData* attack = pickAttack())
        startAttack(*attack);
}

const BossAttackActionData* Boss::pickAttack()
{
    const Table<BossAttackActionData>& attacks = form().data->attackActions;
    if (attacks.empty())
        return nullptr;
    if (!m_inOrder)
        return *pickFrom(attacks);
    // With three attacks, indexes 0, 1 and 2 are handed out in turn; taking the last clears the
    // flag, and later picks are random.
    m_inOrder = m_orderIndex + 1 < attacks.size();
    return attacks[m_orderIndex++];
}

void Boss::startAttack(const BossAttackActionData& attack)
{
    m_moveWhileAttacking = attack.moveWhileAttacking;
    m_attackGroup = attack.attackAnim;
    m_guns.clear();
    for (int id : attack.attackPointIds) {
        BossAttackPointData* point = form().data->attackPoints.row(id);
        if (!point || !point->valid)
            continue;
        m_guns.push_back(AttackPoint::create(this, point));
        m_guns.back()->setDelegate(m_delegate);
    }
    // Without a usable gun the boss stays in the fight and tries again after the next wait.
    if (!m_guns.empty())
        setAction(kBossActionAttackStart);
}

int Boss::actionAnimation() const
{
    // With two forms, form 1 and attack group 1 give 3 * 1 + 2 * (3 * 1 + 8) = 25: 16 form
    // animations, 6 for group 0, then 3 for form 0 of group 1.
    const int formBase = kAnimationsPerForm * m_formIndex;
    const int attackBase = kAnimationsPerAttack * m_formIndex +
                           getFormNum() * (kAnimationsPerAttack * m_attackGroup + kAnimationsPerForm);
    switch (m_action) {
    case kBossActionEnter: return formBase + kEntering;
    case kBossActionRoar: return formBase + kRoar;
    case kBossActionBlast: return formBase + kBlast;
    case kBossActionAttackStart: return attackBase + kAttackStart;
    case kBossActionAttackEnd: return attackBase + kAttackEnd;
    case kBossActionAttack:
        return hasAnimation(attackBase + kAttackLoop) ? attackBase + kAttackLoop : formBase + kIdle;
    default: return formBase + kIdle;
    }
}

bool Boss::hasAnimation(int id) const
{
    return m_body->getAnimationTime(id) > 0;
}

void Boss::playActionAnimation(bool loop)
{
    // Called each frame, so it starts an animation only when the id changes; otherwise it would
    // restart endlessly.
    if (const int id = actionAnimation(); id != m_body->getAnimationId())
        m_body->startAnimation(id, loop);
}

// For the actions that last as long as their animation.
void Boss::playOnceThenMoveOn()
{
    // A missing animation would never report its end and the boss would be stuck, so the action
    // finishes at once.
    if (hasAnimation(actionAnimation()))
        playActionAnimation(false);
    else
        finishAction();
}

void Boss::animationDidFinish(AnimationElement* animation)
{
    // The id check drops the end of an animation that belongs to an earlier action.
    if (animation == m_body && m_body->getAnimationId() == actionAnimation())
        finishAction();
}

void Boss::finishAction()
{
    if (m_action == kBossActionAttackStart)
        setAction(kBossActionAttack);
    else if (m_action == kBossActionRoar || m_action == kBossActionAttackEnd)
        setAction(kBossActionFight);
}
