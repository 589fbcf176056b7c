#include "battle/entities/enemy/VolleyPattern.h"

#include "battle/entities/Flight.h"
#include "gamedata/records/enemy/BulletData.h"

#include <cmath>
#include <iterator>

namespace {

constexpr float kPercent = 100.0f;
constexpr float kDiagonalShare = 0.707f;

// When a type aims. Any other value is the index of the parameter that, if set, keeps the first volley's aim.
constexpr int kNeverAims = -1;
constexpr int kAimsOnce = -2;

int middle(int first, int last)
{
    return (first + last) >> 1;
}

} // namespace

struct VolleyPattern::Rule {
    BulletData::Pattern type;
    void (VolleyPattern::*build)();
    int requiredParams;
    int aiming;
};

const VolleyPattern::Rule* VolleyPattern::ruleFor(const BulletData& bullet)
{
    using enum BulletData::Pattern;
    static constexpr Rule kRules[] = {
        {Single, &VolleyPattern::single, 0, kNeverAims},
        {Aimed, &VolleyPattern::aimedSingle, 0, 0},
        {Fan, &VolleyPattern::fan, 3, kNeverAims},
        {AimedFan, &VolleyPattern::fan, 3, 4},
        {TurningFan, &VolleyPattern::turningFan, 4, kNeverAims},
        {AimedTurningFan, &VolleyPattern::turningFan, 4, 4},
        {AlternatingFan, &VolleyPattern::alternatingFan, 3, kNeverAims},
        {AimedAlternatingFan, &VolleyPattern::alternatingFan, 3, 3},
        {TwoSpeedFan, &VolleyPattern::twoSpeedFan, 4, kNeverAims},
        {CentredFan, &VolleyPattern::centredFan, 3, kNeverAims},
        {AimedCentredFan, &VolleyPattern::centredFan, 3, 3},
        {Sweep, &VolleyPattern::sweep, 3, kNeverAims},
        {AimedSweep, &VolleyPattern::sweep, 3, kAimsOnce},
        {SweepingFan, &VolleyPattern::sweepingFan, 6, kNeverAims},
        {AimedSweepingFan, &VolleyPattern::sweepingFan, 6, kAimsOnce},
        {SpinningFan, &VolleyPattern::spinningFan, 6, kNeverAims},
        {AimedSpinningFan, &VolleyPattern::spinningFan, 6, kAimsOnce},
        {VelocityRamp, &VolleyPattern::velocityRamp, 4, kNeverAims},
        {Cross, &VolleyPattern::cross, 3, kNeverAims},
        {Row, &VolleyPattern::row, 2, kNeverAims},
        {AimedRow, &VolleyPattern::aimedRow, 2, 2},
        {Laser, &VolleyPattern::laser, 2, kNeverAims},
    };
    for (const Rule& rule : kRules) {
        if (rule.type == bullet.shootType)
            return &rule;
    }
    return nullptr;
}

const std::vector<VolleyShot>& VolleyPattern::shape(const BulletData& bullet, int volley, float aim)
{
    m_shots.clear();
    const Rule* rule = ruleFor(bullet);
    if (!rule || std::ssize(bullet.shootParams) < rule->requiredParams)
        return m_shots;

    m_bullet = &bullet;
    m_volley = volley;
    if (rule->aiming == kNeverAims)
        m_aim = 0;
    else if (volley == 0 || (rule->aiming != kAimsOnce && param(rule->aiming) == 0))
        m_aim = aim;
    (this->*rule->build)();
    return m_shots;
}

void VolleyPattern::single()
{
    m_shots.emplace_back();
}

// Parameters: [keep aim].
void VolleyPattern::aimedSingle()
{
    if (param(0) == 0)
        m_shots.push_back({.launch = VolleyShot::Launch::AtTarget});
    else
        addDirection(m_aim);
}

// Parameters: count, first angle, last angle, [radius]. With a radius the bullets start on an arc whose
// middle is the gun; a lone bullet starts at the arc's centre.
void VolleyPattern::fan()
{
    addFan(param(0), angleParam(1), angleParam(2));

    const float radius = param(3);
    const engine::Point centre = flight::unitVector(middle(angleParam(1), angleParam(2))) * -radius;
    const float reach = m_shots.size() > 1 ? radius : 0;
    for (VolleyShot& shot : m_shots) {
        const engine::Point start = centre + flight::unitVector(shot.direction) * reach;
        shot.offsetX = start.x;
        shot.offsetY = start.y;
    }
}

// Parameters: count, first angle, last angle, turn per volley.
void VolleyPattern::turningFan()
{
    addFan(param(0), angleParam(1), angleParam(2), m_volley * param(3));
}

// Parameters: count, first angle, last angle. Odd volleys spread one bullet fewer over the same span.
void VolleyPattern::alternatingFan()
{
    addFan(param(0) - m_volley % 2, angleParam(1), angleParam(2));
}

// Parameters: count, first angle, last angle, extra speed of odd volleys in percent.
void VolleyPattern::twoSpeedFan()
{
    alternatingFan();
    if (m_volley % 2 == 0)
        return;
    for (VolleyShot& shot : m_shots)
        shot.speedFactor = (param(3) + kPercent) / kPercent;
}

// Parameters: count, first angle, last angle. Odd volleys fly through the gaps of the even ones.
void VolleyPattern::centredFan()
{
    const int count = param(0) - m_volley % 2;
    const int gap = count > 1 ? (angleParam(2) - angleParam(1)) / (param(0) - 1) : 0;
    const int first = middle(angleParam(1), angleParam(2)) - (count - 1) * gap / 2;
    for (int k = 0; k < count; ++k)
        addDirection(first + k * gap);
}

// Parameters: first angle, last angle, step per volley.
void VolleyPattern::sweep()
{
    if (m_volley == 0)
        m_swings.assign(1, {.from = float(angleParam(0)), .to = float(angleParam(1))});
    addSwings(param(2));
}

// Parameters: count, first angle, last angle, then each bullet's sweep: from, to, step per volley.
void VolleyPattern::sweepingFan()
{
    if (m_volley == 0) {
        m_swings.clear();
        const int count = param(0);
        for (int k = 0; k < count; ++k) {
            const int spread =
                count == 1 ? middle(param(1), param(2)) : param(1) + k * (param(2) - param(1)) / (count - 1);
            m_swings.push_back({.from = m_aim + spread + param(3), .to = m_aim + spread + param(4)});
        }
    }
    addSwings(param(5));
}

// Parameters, with fractions: count, first angle, last angle, spin per volley, its change, its limit.
// The spin changes after every bullet, not every volley, which is what twists the fan.
void VolleyPattern::spinningFan()
{
    const std::vector<float>& numbers = m_bullet->shootParamFloats;
    if (m_volley == 0) {
        m_spinAngles.clear();
        const int count = param(0);
        const float first = numbers[1];
        const float last = numbers[2];
        for (int k = 0; k < count; ++k) {
            const float spread =
                count == 1 ? (first + last) * 0.5f : first + (last - first) * k / (count - 1);
            m_spinAngles.push_back(m_aim + spread);
        }
        m_spin = numbers[3];
        m_spinChange = numbers[4];
    }
    for (float& angle : m_spinAngles) {
        if (m_volley > 0) {
            angle += m_spin;
            m_spin += m_spinChange;
            if (std::abs(m_spin) >= std::abs(numbers[5]))
                m_spinChange = -m_spinChange;
        }
        addDirection(angle);
    }
}

// Parameters: vx, its change per volley in hundredths, vy, its change per volley in hundredths.
void VolleyPattern::velocityRamp()
{
    addVelocity(param(0) + m_volley * param(1) / kPercent, param(2) + m_volley * param(3) / kPercent);
}

// Parameters: sideways speed gained per volley in hundredths, fire along the axes, fire along the diagonals.
void VolleyPattern::cross()
{
    const float speed = m_bullet->speed;
    const float twist = m_volley * param(0) / kPercent;
    if (param(1) >= 1) {
        addVelocity(twist, -speed);
        addVelocity(-twist, speed);
        addVelocity(speed, twist);
        addVelocity(-speed, -twist);
    }
    if (param(2) >= 1) {
        const float more = speed + twist * kDiagonalShare;
        const float less = speed - twist * kDiagonalShare;
        addVelocity(more, -less);
        addVelocity(less, more);
        addVelocity(-less, -more);
        addVelocity(-more, less);
    }
}

// Parameters: count, gap.
void VolleyPattern::row()
{
    const int count = param(0);
    const int gap = param(1);
    const int halfWidth = (gap * (count - 1)) >> 1;
    for (int k = 0; k < count; ++k)
        m_shots.push_back({.offsetX = float(k * gap - halfWidth)});
}

void VolleyPattern::aimedRow()
{
    row();
    for (VolleyShot& shot : m_shots) {
        shot.launch = VolleyShot::Launch::Direction;
        shot.direction = m_aim;
    }
}

void VolleyPattern::laser()
{
    m_shots.push_back({.launch = VolleyShot::Launch::Laser});
}

int VolleyPattern::param(int index) const
{
    return index < std::ssize(m_bullet->shootParams) ? m_bullet->shootParams[index] : 0;
}

int VolleyPattern::angleParam(int index) const
{
    return static_cast<int>(m_aim + param(index));
}

// The step is a whole number of degrees, so the last bullet may fall short of `last`.
void VolleyPattern::addFan(int count, int first, int last, int turn)
{
    if (count == 1) {
        addDirection(middle(first, last) + turn);
        return;
    }
    for (int k = 0; k < count; ++k)
        addDirection(first + k * ((last - first) / (count - 1)) + turn);
}

void VolleyPattern::addSwings(int step)
{
    for (Swing& swing : m_swings) {
        if (m_volley > 0)
            swing.advance(step);
        addDirection(swing.angle);
    }
}

void VolleyPattern::addDirection(float direction)
{
    m_shots.push_back({.launch = VolleyShot::Launch::Direction, .direction = direction});
}

void VolleyPattern::addVelocity(float vx, float vy)
{
    m_shots.push_back({.launch = VolleyShot::Launch::Velocity, .vx = vx, .vy = vy});
}

void VolleyPattern::Swing::advance(float step)
{
    const bool rising = angle < target;
    angle += rising ? step : -step;
    if (rising ? angle >= target : angle <= target)
        target = target != to ? to : from;
}
