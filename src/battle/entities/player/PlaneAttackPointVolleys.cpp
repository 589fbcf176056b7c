/*
 * Turns one shot of a gun into its bullets. fireVolley() first checks that the record holds enough
 * parameters for its pattern, then hands over to a helper, which reads its values by index from
 * the record's one flat list. A helper creates a shot and then gives it its way of flying, in that
 * order, because the curve of a homing shot is laid from the position and heading it has at that
 * moment. The shot counter and the mirror flag carry over between volleys and steer the patterns
 * that turn, sweep or change sides.
 */
#include "battle/entities/player/PlaneAttackPoint.h"

#include "battle/entities/Flight.h"
#include "battle/entities/player/WeaponBullet.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "services/Common.h"

#include <vector>

using namespace engine;

namespace {

using Pattern = WeaponBulletData::Pattern;

// Where each family of patterns keeps its values among the record's parameters.
enum FanParam { kFanCount, kFanFirst, kFanLast, kFanRadius, kFanTurn = kFanRadius };
// These go on after the fan's count, first and last angle, which fill places 0 to 2. Hovering
// homers keep their step at the same place 3, after their own three values.
enum HomingFanParam { kHomingStep = 3, kHomingRadius, kHomingLinks };
enum SweepParam { kSweepFirst, kSweepLast, kSweepStep };
enum RowParam { kRowCount, kRowGap };
enum LaserParam { kLaserKind, kLaserScroll };
enum HoverParam { kHoverFrames, kHoverX, kHoverY };
// Places 0 to 7 hold x and y of the curve's four points, so the links' values start at 10.
enum BezierParam { kBezierStep = 8, kBezierLinks };
enum AimedChainParam { kAimedLinks };
// A count of links is followed by one of these for each link.
enum LinkParam { kLinkWait, kLinkAnimation, kLinkAttack, kLinkSize };

constexpr int kAhead = 90;

} // namespace

void PlaneAttackPoint::fireVolley()
{
    // A record that is too short for its pattern fires nothing at all, rather than part of a
    // volley.
    if (!hasEnoughParams())
        return;
    switch (m_record->shootType) {
    case Pattern::Single: fireRow(1, 0, false); break;
    case Pattern::Aimed: fireRow(1, 0, true); break;
    case Pattern::Row: fireRow(param(kRowCount), param(kRowGap), false); break;
    case Pattern::AimedRow: fireRow(param(kRowCount), param(kRowGap), true); break;
    case Pattern::Fan: fireFan(param(kFanRadius), 0, false); break;
    // Place 3 is the turn here and not a radius, so the radius is passed as 0. With a turn of 10
    // and the counter at 2, the whole fan is turned by 20 degrees, or by -20 when mirrored.
    case Pattern::TurningFan:
        fireFan(0, (m_mirror ? -m_shotCounter : m_shotCounter) * param(kFanTurn), false);
        break;
    case Pattern::HomingFan: fireFan(param(kHomingRadius), 0, true); break;
    case Pattern::Sweep: fireSweep(); break;
    case Pattern::Laser: fireLaser(); break;
    case Pattern::Hover: fireHovering(m_shotCounter % 2 == 1); break;
    case Pattern::HoverPair:
    case Pattern::HomingHoverPair:
    case Pattern::SplittingHoverPair:
        fireHovering(false);
        fireHovering(true);
        break;
    case Pattern::Bezier: fireBezier(); break;
    // Each ray of the fan gets a chain of its own, and all the chains read the same link values.
    case Pattern::HomingChains:
        for (int i = 0; i < param(kFanCount); ++i)
            fireChain(fanRay(i, param(kHomingRadius)), kHomingLinks, true);
        break;
    case Pattern::AimedChain: fireChain({m_point, kAhead}, kAimedLinks, false); break;
    }
}

bool PlaneAttackPoint::hasEnoughParams() const
{
    const long long count = std::ssize(m_record->shootParams);
    // Rounds down to whole links. With the count at place 5 and 12 parameters, (12 - 5 - 1) / 3
    // leaves room for 2 links, so a count of 3 is refused.
    const auto hasLinks = [&](int countParam) {
        return count > countParam && (count - countParam - 1) / kLinkSize >= param(countParam);
    };
    switch (m_record->shootType) {
    case Pattern::Single:
    case Pattern::Aimed: return true;
    case Pattern::Row:
    case Pattern::AimedRow: return count > kRowGap;
    // The radius is left out of the check because it is optional: param() gives 0 for it, and the
    // shots then all start at the gun. The homing fan treats its radius in the same way.
    case Pattern::Fan: return count > kFanLast;
    case Pattern::TurningFan: return count > kFanTurn;
    case Pattern::Sweep: return count > kSweepStep;
    case Pattern::Laser: return count > kLaserScroll;
    case Pattern::Hover:
    case Pattern::HoverPair: return count > kHoverY;
    case Pattern::HomingFan:
    case Pattern::HomingHoverPair: return count > kHomingStep;
    case Pattern::SplittingHoverPair: return count > kSplitShot;
    case Pattern::Bezier: return hasLinks(kBezierLinks);
    case Pattern::HomingChains: return hasLinks(kHomingLinks);
    case Pattern::AimedChain: return hasLinks(kAimedLinks);
    }
    return false;
}

// An optional parameter that is absent counts as 0.
int PlaneAttackPoint::param(int index) const
{
    return index < std::ssize(m_record->shootParams) ? m_record->shootParams[index] : 0;
}

// Lets the whole numbers of the record carry fractions: 25 is read as 0.025.
float PlaneAttackPoint::thousandths(int index) const
{
    return param(index) / 1000.0f;
}

int PlaneAttackPoint::mirrored(int degrees) const
{
    // Reflects about the vertical, so 60 becomes 120 and 90 stays as it is.
    return m_mirror ? 180 - degrees : degrees;
}

WeaponBullet* PlaneAttackPoint::fire(Point from)
{
    return createWeaponBullet(from.x, from.y, m_rotation);
}

WeaponBullet* PlaneAttackPoint::fire(const Ray& ray)
{
    WeaponBullet* shot = fire(ray.start);
    if (shot)
        shot->setDir(ray.degrees);
    return shot;
}

// A fan's shots start on an arc whose middle is the gun; a lone shot starts at the arc's centre.
PlaneAttackPoint::Ray PlaneAttackPoint::fanRay(int index, int radius) const
{
    const int count = param(kFanCount);
    const int first = mirrored(param(kFanFirst));
    const int last = mirrored(param(kFanLast));
    const int middle = (first + last) >> 1;
    // The centre lies one radius behind the gun along the middle direction. For a fan from 60 to
    // 120 with radius 100 it is 100 below the gun, which puts the shot at 90 degrees on the gun
    // itself.
    const Point centre = m_point - flight::unitVector(middle) * radius;
    // Has to come before the spacing is worked out, which divides by count - 1.
    if (count == 1)
        return {centre, middle};
    // The spacing is cut to whole degrees, so the last shot can fall short of the last angle: 4
    // shots from 60 to 110 go to 60, 76, 92 and 108.
    const int degrees = first + index * ((last - first) / (count - 1));
    return {centre + flight::unitVector(degrees) * radius, degrees};
}

void PlaneAttackPoint::fireFan(int radius, int turn, bool homing)
{
    for (int i = 0; i < param(kFanCount); ++i) {
        Ray ray = fanRay(i, radius);
        // Turns the direction only; the starting point stays where the unturned fan has it.
        ray.degrees += turn;
        WeaponBullet* shot = fire(ray);
        if (shot && homing)
            shot->setFollow(thousandths(kHomingStep));
    }
}

// Swings one shot to and fro between two angles, a step per volley, and starts afresh when the
// counter is 0. The ends are not clamped: from 60 to 120 in steps of 25 it fires at 60, 85, 110
// and 135, then turns back through 110 and 85 to 60.
void PlaneAttackPoint::fireSweep()
{
    const int first = mirrored(param(kSweepFirst));
    const int last = mirrored(param(kSweepLast));
    if (m_shotCounter == 0) {
        m_sweepAngle = first;
        m_sweepTarget = last;
    } else {
        const bool falling = m_sweepAngle >= m_sweepTarget;
        m_sweepAngle += falling ? -param(kSweepStep) : param(kSweepStep);
        if (falling ? m_sweepAngle <= m_sweepTarget : m_sweepAngle >= m_sweepTarget)
            m_sweepTarget = m_sweepTarget == last ? first : last;
    }
    fire(Ray{m_point, m_sweepAngle});
}

void PlaneAttackPoint::fireRow(int count, int gap, bool aimed)
{
    // Centres the row on the gun, to the whole point: 4 shots with a gap of 15 stand at -22, -7, 8
    // and 23. A count of 1 gives no offset, which is how the single patterns use this.
    const int halfWidth = (gap * (count - 1)) >> 1;
    for (int i = 0; i < count; ++i) {
        WeaponBullet* shot = fire(m_point + Point(i * gap - halfWidth, 0));
        if (shot && aimed)
            shot->setAim();
    }
}

void PlaneAttackPoint::fireLaser()
{
    m_latched = true;
    // A beam's box and clip are upright whatever the gun's rotation, so its picture has to be too.
    if (WeaponBullet* shot = createWeaponBullet(m_point.x, m_point.y, 0)) {
        shot->setLaser(static_cast<char>(param(kLaserKind)), param(kLaserScroll));
        shot->setOwner(m_owner);
    }
}

void PlaneAttackPoint::fireHovering(bool mirror)
{
    // The side is kept in the gun and outlasts this call, so after a pair the gun is left
    // mirrored.
    m_mirror = mirror;
    WeaponBullet* shot = fire(m_point);
    if (!shot)
        return;
    shot->setStandby(param(kHoverFrames), param(kHoverX), param(kHoverY));
    // The curve laid here is only provisional: the shot lays it again from where its hover ends.
    if (m_record->shootType == Pattern::HomingHoverPair)
        shot->setFollow(thousandths(kHomingStep));
    if (m_record->shootType == Pattern::SplittingHoverPair)
        shot->setDivideData(param(kSplitFrames), param(kSplitGroup), param(kSplitDelay), param(kSplitShot));
}

void PlaneAttackPoint::fireBezier()
{
    const auto x = [this](int point) {
        // setBezier() uses only the distances from the first point, so the view's width cancels
        // out and what remains is the sign: the curve runs the other way across when mirrored.
        return m_mirror ? param(2 * point) : Common::viewWidth() - param(2 * point);
    };
    const auto y = [this](int point) { return param(2 * point + 1); };
    for (int link = 0; link < param(kBezierLinks); ++link) {
        if (WeaponBullet* shot = fire(m_point)) {
            shot->setBezier(x(0), y(0), x(1), y(1), x(2), y(2), x(3), y(3), thousandths(kBezierStep));
            // Three values per link: link 0 starts at place 10, link 1 at 13.
            dressLink(shot, kBezierLinks + 1 + link * kLinkSize);
        }
    }
}

// The last link leads: it alone is given a target, and the others copy it.
void PlaneAttackPoint::fireChain(const Ray& ray, int countParam, bool homing)
{
    std::vector<WeaponBullet*> links;
    for (int link = 0; link < param(countParam); ++link) {
        WeaponBullet* shot = fire(ray);
        // Ends the chain before any fathers are set, so links already fired fly on by themselves.
        if (!shot)
            return;
        if (homing)
            shot->setFollow(thousandths(kHomingStep));
        else
            shot->setAim();
        dressLink(shot, countParam + 1 + link * kLinkSize);
        links.push_back(shot);
    }
    // Needs a second pass, because the leader is the last link to be made.
    for (WeaponBullet* link : links) {
        if (link != links.back())
            link->setFollowFather(links.back());
    }
}

void PlaneAttackPoint::dressLink(WeaponBullet* shot, int firstParam) const
{
    shot->setWait(thousandths(firstParam + kLinkWait));
    // A negative animation or attack keeps what the shot already has, while 0 is a value like any
    // other.
    if (const int animationId = param(firstParam + kLinkAnimation); animationId >= 0)
        shot->setAnimationID(animationId);
    if (const int attack = param(firstParam + kLinkAttack); attack >= 0)
        shot->setAttack(attack);
}
