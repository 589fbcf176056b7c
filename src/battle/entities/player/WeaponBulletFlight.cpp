/*
 * Moves a shot through up to three stages: a hover, then a curve, then straight flight.
 * cycleMove() picks the stage, and a curve that ends hands over to straight flight along the last
 * heading. Changes of direction go through head(), which sets heading, speed and picture together.
 * The gun's rotation has to be set first, since hovers and curves are turned by it when they are
 * given.
 */
#include "battle/entities/player/WeaponBullet.h"

#include "battle/entities/Flight.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "services/Frames.h"
#include "services/graphics/XSprite.h"

using namespace engine;

namespace {

// A homing curve starts out straight, with its control points this far ahead of the shot.
constexpr float kHomingReach[] = {0, 100, 300, 1100};

} // namespace

void WeaponBullet::moveTo(Point position)
{
    m_pos = position;
    m_layer->setPosition(position);
}

void WeaponBullet::setGunRotation(float degrees, Point gun)
{
    if (degrees == 0)
        return;
    m_gunRotation = degrees;
    m_layer->setRotation(degrees);
    // The offset from the gun turns along: a shot 10 to the right of a gun turned by 90 starts 10
    // below it.
    moveTo(gun + turnedWithGun(m_pos - gun));
    // The direction given before did not yet include the rotation.
    setDir(kAhead);
}

Point WeaponBullet::turnedWithGun(Point offset) const
{
    return m_gunRotation == 0 ? offset : Transform::placement({}, m_gunRotation, 1, 1).apply(offset);
}

void WeaponBullet::setDir(int degrees)
{
    // Rotation runs clockwise and directions the other way, hence the minus: 90 with a gun turned
    // by 30 becomes 60.
    head(degrees - m_gunRotation);
}

// Takes a direction in the view, and returns the shot to its record's speed.
void WeaponBullet::head(float degrees)
{
    // Straight up is written out because the computed vector could carry a tiny sideways rounding
    // error.
    m_heading = degrees == kAhead ? Point(0, 1) : flight::unitVector(degrees);
    m_direction = static_cast<int>(degrees);
    m_speed = m_record->speed;
    if (m_record->turnSprite)
        m_layer->setRotation(kAhead - degrees);
}

void WeaponBullet::setAimDir(int degrees)
{
    if (m_aimDone)
        return;
    m_aimDone = true;
    // Calls head() and not setDir(), as an aimed direction already belongs to the view and must
    // not be turned with the gun.
    head(degrees);
}

void WeaponBullet::setFollowChildDir()
{
    if (m_father && m_father->m_aimDone)
        setAimDir(m_father->m_direction);
}

void WeaponBullet::setStandby(int frames, float dx, float dy)
{
    m_hovering = true;
    m_hoverFrames = frames::fromCount(frames);
    m_hoverStart = m_pos;
    m_hoverWay = turnedWithGun({m_mirror ? dx : -dx, dy});
}

void WeaponBullet::setFollow(float step)
{
    m_homing = true;
    m_onCurve = true;
    // Lays the points in line with the present heading, so the direction has to be set before
    // this. Only the last point is moved to the target later, which bends the path gradually.
    for (std::size_t i = 0; i < m_curve.size(); ++i)
        m_curve[i] = m_pos + m_heading * kHomingReach[i];
    m_curveTime = 0;
    m_curveStep = step;
    m_enemyId = kNoTarget;
}

void WeaponBullet::setFollowEnd(int enemyId, float x, float y)
{
    if (m_enemyId == kNoTarget)
        m_enemyId = enemyId;
    // Giving up leaves the curve's end where it was, and since that id then counts as the target,
    // later enemies are ignored.
    if (m_enemyId == enemyId && enemyId != kGivenUp)
        m_curve.back() = {x, y};
}

void WeaponBullet::setFollowChildEnd()
{
    if (m_father)
        m_curve.back() = m_father->m_curve.back();
}

void WeaponBullet::setBezier(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                             float step)
{
    m_onCurve = true;
    m_curve = {{{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}}};
    for (Point& point : m_curve)
        point = m_pos + turnedWithGun(point - Point(x0, y0));
    m_curveTime = 0;
    m_curveStep = step;
}

float WeaponBullet::stepScale() const
{
    return (m_slowed ? m_record->slowFactor : 1) * frames::stepScale();
}

void WeaponBullet::cycleMove()
{
    ++m_moveCounter;
    if (m_hovering) {
        cycleHover();
        return;
    }
    ++m_flightFrames;
    if (m_onCurve)
        cycleCurve();
    else
        cycleStraight();
}

void WeaponBullet::cycleHover()
{
    const bool over = m_moveCounter >= m_hoverFrames;
    // The root makes the drift fast at first and slow at the end: of 16 frames, the first 4 cover
    // half the way. Testing for the end first also avoids dividing by 0 frames.
    moveTo(m_hoverStart +
           m_hoverWay * (over ? 1 : std::sqrt(static_cast<float>(m_moveCounter) / m_hoverFrames)));
    if (!over)
        return;
    m_moveCounter = 0;
    m_hovering = false;
    // The curve was laid from where the hover began, so without this the shot would jump back
    // there.
    if (m_homing)
        setFollow(m_curveStep);
}

void WeaponBullet::cycleCurve()
{
    const Point from = m_pos;
    moveTo(flight::pointOn(m_curve, m_curveTime));
    // The first step only sits on the start of the curve, and without movement there is no
    // direction to take.
    if (m_curveTime > 0 && m_pos != from)
        head(std::trunc(flight::directionBetween(from, m_pos)));
    m_curveTime += m_curveStep * stepScale();
    m_onCurve = m_curveTime <= 1;
}

void WeaponBullet::cycleStraight()
{
    moveTo(m_pos + m_heading * m_speed * stepScale());
    if (!m_record->hasAccelStart || m_moveCounter <= m_record->accelStart)
        return;
    ++m_accelCounter;
    // With a start of 10 and a count of 5, speed is added on cycles 11 to 15. Without a count it
    // goes on being added.
    if (!m_record->hasAccelCount || m_accelCounter <= m_record->accelCount)
        m_speed += m_record->acceleration;
}
