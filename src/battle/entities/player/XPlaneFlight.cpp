/*
 * Moves the plane, whether a finger, the autopilot, a dash or the closing pass is steering it.
 * moveToPos() and flyTo() only set m_target and m_moving; cycleMove() then covers part of the
 * remaining way each frame. The later phases of a dash and the pass bypass that and shift the
 * plane through placeAt(). While the autopilot, a dash or the pass is in charge, m_autoPilot is
 * set and finger input is refused. The end of an autopilot flight, seen as m_autoPilot falling
 * back to false, is also what lets a climbing dash go on to its hover.
 */
#include "battle/entities/player/XPlane.h"

#include "anim/AnimationElement.h"
#include "battle/entities/player/DashEffect.h"
#include "battle/entities/player/Wingman.h"
#include "gamedata/client/Client.h"
#include "services/Common.h"
#include "services/Frames.h"
#include "services/sound/NSound.h"
#include "ui/input/XActionEvent.h"

#include <algorithm>
#include <numbers>

using namespace engine;

namespace {

constexpr int kPlaneThatNeverBanks = 3;
constexpr float kBorder = 30;

// Each frame the plane covers its speed, divided by the divisor, of the way to its target.
struct Gait {
    float divisor;
    float glowBoost;
};
// With a speed of 30 and 300 units to go, the far gait gives a step of 300 * 30 / 100 = 90, or 126
// while glowing. Within 30 units the near gait takes over, and its first step is at most 30 * 30 /
// 120 = 7.5.
constexpr Gait kNearGait{120, 1.42f};
constexpr Gait kFarGait{100, 1.4f};
constexpr float kAutoPilotSlowdown = 20;
constexpr float kArrivalDistance = 20;

constexpr int kHoverPeriod = 6;
constexpr int kSprintOffSpeed = 10;
constexpr int kFriendOffSpeed = 9;
constexpr int kSinkBrakePeriod = 20;
constexpr int kLeastSinkSpeed = 3;
constexpr int kLeaveSpeed = 10;
constexpr int kLeaveBoost = 10;
constexpr int kTopLeaveSpeed = 150;

constexpr double kPassRiseSeconds = 1.6;
constexpr double kPassWaitSeconds = 0.5;
constexpr double kPassSoundSeconds = 0.85;

// Keeps the target between the bounds. Whatever is cut off slides the finger's offset instead, so that the
// plane leaves the border as soon as the finger turns back.
void confine(float& target, float& fingerOffset, float least, float most)
{
    const float inside = std::max(least, std::min(target, most));
    // On the y axis, a target of 20 with a least of 30 lowers the offset by 10, so the same finger
    // position gives exactly 30 next time.
    fingerOffset += target - inside;
    target = inside;
}

} // namespace

void XPlane::setMoveRate(float rate)
{
    m_moveRate = rate;
    setMoveRange();
}

void XPlane::setMoveRange()
{
    // A move rate above 1 widens the range beyond the view. With a width of 640 and a rate of 1.2
    // the inset is 30 - 0.2 * 320 = -34, so the plane may go 34 units past either side; a rate of
    // 1 leaves the plain border.
    const float inset = kBorder - (m_moveRate - 1) * Common::viewWidth() / 2;
    m_moveRange = {inset, kBorder, Common::viewWidth() - 2 * inset, Common::viewHeight() - 2 * kBorder};
}

bool XPlane::moveToPos(Point finger)
{
    if (m_autoPilot || finger == m_pos)
        return false;
    if (!m_moving) {
        m_moving = true;
        // Taken once per drag, so that the plane does not jump to the finger. At a rate of 1.2, a
        // plane at x 240 touched at x 300 gets an offset of 100; the same touch maps back to 240,
        // and moving the finger by 10 moves the target by 12.
        m_fingerOffset = finger - Point(m_pos.x / m_moveRate, m_pos.y);
    }
    m_target = {(finger.x - m_fingerOffset.x) * m_moveRate, finger.y - m_fingerOffset.y};
    confine(m_target.x, m_fingerOffset.x, m_moveRange.x, m_moveRange.maxX());
    confine(m_target.y, m_fingerOffset.y, m_moveRange.y, m_moveRange.maxY());
    return true;
}

void XPlane::stopMoving()
{
    // Lifting the finger must not end an autopilot flight: with m_moving cleared, cycleMove()
    // would return early and never reach the code that hands the controls back.
    if (!m_autoPilot)
        halt();
}

// Leaves m_autoPilot as it is; the callers decide who steers next.
void XPlane::halt()
{
    m_moving = false;
    turnTo(kTurnNone);
}

// The target is not confined to m_moveRange, which lets born() and standby() use places outside
// the view. On arrival cycleMove() clears m_autoPilot and lifts the plane's own firing pause.
void XPlane::flyTo(Point target)
{
    m_target = target;
    m_moving = true;
    m_autoPilot = true;
}

void XPlane::initPos(Point position)
{
    // The target moves along with the plane; otherwise a movement still under way would pull it
    // back towards the old one.
    m_target = position;
    placeAt(position);
    for (Wingman* wingman : getWingmen())
        wingman->moveToPos(position.x, position.y, true);
}

void XPlane::placeAt(Point position)
{
    m_pos = position;
    setPos(position.x, position.y);
}

// Moves only the nodes. Go through placeAt() to keep m_pos in step with them.
void XPlane::setPos(float x, float y)
{
    m_planeLayer->setPosition(x, y);
    m_flashNode->setPosition(x, y);
    if (m_dashEffect)
        m_dashEffect->setPosition(x, y);
}

void XPlane::rotateToPoint(Point point)
{
    const Point way = point - m_planeLayer->getPosition();
    if (way == Point())
        return;
    // Turns an angle counted anticlockwise from the right into one counted clockwise from straight
    // up: a point directly above gives 90 - 90 = 0, one directly to the right gives 90.
    // cycleShoot() aims the guns with the same value.
    m_gunRotation =
        static_cast<float>(90 - std::atan2(double(way.y), double(way.x)) * 180 / std::numbers::pi);
    m_planeLayer->setRotation(m_gunRotation);
    m_flashNode->setRotation(m_gunRotation);
}

void XPlane::cycleMove()
{
    if (!m_moving)
        return;
    const Point way = m_target - m_pos;
    const float distance = way.length();
    const float speed = m_autoPilot ? m_speed / kAutoPilotSlowdown : m_speed;
    const bool near = distance <= speed;
    const Gait& gait = near ? kNearGait : kFarGait;
    const Point step = way * speed / gait.divisor * (m_glowing ? gait.glowBoost : 1);

    // Each step is only a fraction of the way, so the exact target may never be hit and a
    // tolerance has to do. At a speed of 60 the autopilot flies at 3, and arrival counts from 3
    // units away; kArrivalDistance caps that tolerance for fast planes.
    if (m_autoPilot && near && distance <= kArrivalDistance) {
        halt();
        m_autoPilot = false;
        setPauseShootByPlane(false);
    }
    placeAt(m_pos + step);
    if (m_planeId != kPlaneThatNeverBanks)
        turnTo(step.x < -TURN_CHECK_RANGE ? kTurnLeft : step.x > TURN_CHECK_RANGE ? kTurnRight : kTurnNone);
}

void XPlane::cycleTurnTo()
{
    m_banking.cycle();
    // The comparison keeps the same animation from restarting on every frame, and m_hullHeld keeps
    // banking from replacing the energy animations.
    if (!m_hullHeld && m_hull->getAnimationId() != m_banking.animationId())
        m_hull->startAnimation(m_banking.animationId());
}

void XPlane::sprint(char kind)
{
    // Set directly, because enterDashPhase() refuses to act unless a dash is already running.
    m_dashing = true;
    m_dashPhase = DashPhase::Climb;
    flyTo({m_pos.x, 2 * Common::viewHeight() / 3});
    if (m_dashEffect)
        m_dashEffect->show(kind == kSprintWithLeadIn);
    setBAlpha(false);
}

void XPlane::sprintOff()
{
    if (m_dashEffect)
        m_dashEffect->windDown();
    enterDashPhase(DashPhase::Sink, kSprintOffSpeed);
}

void XPlane::friendOff()
{
    enterDashPhase(DashPhase::Sink, kFriendOffSpeed);
}

void XPlane::friendLeave()
{
    enterDashPhase(DashPhase::Leave, kLeaveSpeed);
}

void XPlane::onlyOpenSprintEff()
{
    m_glowing = true;
    if (m_dashEffect)
        m_dashEffect->show(true);
    setBAlpha(false);
}

void XPlane::onlyCloseSprintEff()
{
    m_glowing = false;
    if (m_dashEffect)
        m_dashEffect->cutOff();
}

// Only a running dash would ever give the controls back, so only that may take them.
void XPlane::enterDashPhase(DashPhase phase, int speed)
{
    if (!m_dashing)
        return;
    // Stops cycleMove() from steering as well, so that from here on only cycleSprint() moves the
    // plane.
    halt();
    m_autoPilot = true;
    m_dashPhase = phase;
    m_dashSpeed = speed;
    m_dashCounter = 0;
}

void XPlane::endDash()
{
    halt();
    m_autoPilot = false;
    m_dashing = false;
}

void XPlane::cycleSprint()
{
    if (!m_dashing)
        return;
    ++m_dashCounter;
    switch (m_dashPhase) {
    case DashPhase::Climb:
        // cycleMove() clears the flag once the climb has reached its target.
        if (!m_autoPilot)
            enterDashPhase(DashPhase::Hover, 0);
        break;
    case DashPhase::Hover:
        // Three frames of each six go up and three go down, so the plane bobs without drifting.
        placeAt(m_pos + Point(0, m_dashCounter % kHoverPeriod < kHoverPeriod / 2 ? 1 : -1));
        break;
    case DashPhase::Sink:
        placeAt(m_pos - Point(0, m_dashSpeed));
        // After sprintOff() the speed falls from 10 by one every 20 frames and stays at 3 from
        // frame 140 on.
        if (m_dashCounter % kSinkBrakePeriod == 0)
            m_dashSpeed = std::max(m_dashSpeed - 1, kLeastSinkSpeed);
        if (m_pos.y <= Common::viewHeight() / 8)
            endDash();
        break;
    case DashPhase::Leave:
        placeAt(m_pos + Point(0, m_dashSpeed));
        // From 10 the speed grows by 10 every second frame and reaches its top of 150 after 28
        // frames.
        if (m_dashCounter % 2 == 0)
            m_dashSpeed = std::min(m_dashSpeed + kLeaveBoost, kTopLeaveSpeed);
        if (m_pos.y >= 2 * Common::viewHeight())
            endDash();
        break;
    }
}

void XPlane::pass()
{
    halt();
    // cyclePass() does not clear this at the end, so the finger does not regain the plane when the
    // pass is over.
    m_autoPilot = true;
    m_passPhase = PassPhase::Rise;
    m_passCounter = 0;
    m_passLength = frames::fromSeconds(kPassRiseSeconds);
    m_passStartY = m_pos.y;
    setPauseShootByPlane(true);
}

void XPlane::cyclePass()
{
    if (m_passPhase == PassPhase::None)
        return;
    ++m_passCounter;
    if (m_passPhase == PassPhase::Rise) {
        cyclePassRise();
    } else if (m_passCounter >= m_passLength) {
        // Cleared before the listener is told, so that a pass() started from the listener is not
        // wiped out afterwards.
        m_passPhase = PassPhase::None;
        // The pooled event holds the plane for the rest of the frame, whatever the listener does with it.
        if (m_listener)
            m_listener->actionPerformed(XActionEvent::create(this));
    }
}

void XPlane::cyclePassRise()
{
    const float rise = 3 * Common::viewHeight() / 2 - m_passStartY;
    const float time = static_cast<float>(m_passCounter) / m_passLength;
    // The fourth power makes a slow start and a steep finish. With a view height of 800 and a
    // start at 160 the rise is 1040, of which only 65 is covered at half time.
    placeAt({m_pos.x, m_passStartY + rise * std::pow(time, 4)});
    // The test for equality lets the sound start on a single frame of the rise.
    if (m_passCounter == static_cast<int>(Common::getFps() * kPassSoundSeconds))
        client::sound().playEffect(kSoundFlyOff);
    if (m_passCounter >= m_passLength) {
        m_passPhase = PassPhase::Wait;
        // The wait is counted from zero with its own length, using the same two fields as the
        // rise.
        m_passCounter = 0;
        m_passLength = frames::fromSeconds(kPassWaitSeconds);
    }
}
