/*
 * Rolls one or two columns of digits behind a window one digit high. build() makes the columns and
 * starts them; from then on each wheel runs itself, as its playScrollAnim method picks a target
 * and a duration, and roll() moves the column and calls the same method again at the end. A wheel
 * stops when its timeUsed has reached its runTime. The two wheels share nothing but the digit
 * height and the callback, and they compare run times to settle which of them reports the end.
 */
#include "ui/widgets/ScrollLabel.h"

#include "anim/CallbackStruct.h"
#include "engine/actions/Actions.h"
#include "ui/widgets/AtlasNumLabel.h"
#include "ui/widgets/ClipLayer.h"

using namespace engine;

namespace {

// A column has this digit at its bottom and 0 at its top, so a roll to 0 is a full turn.
constexpr int kBottomDigit = 9;
constexpr int kFullTurn = 0;
constexpr int kClipZ = 4;
// With fewer rolls than these left, a wheel aims at its final digit, and the right one slows down.
constexpr float kAimingRolls = 2;
constexpr float kSlowingRolls = 5;
constexpr float kSlowdownPerRoll = 1.5f;

} // namespace

ScrollLabel* ScrollLabel::createWithAttribute(float rollTime1, float rollTime2, float runTime1,
                                              float runTime2, int style, int digit1, int digit2, int gap)
{
    ScrollLabel* label = pooled<ScrollLabel>();
    label->m_left = {rollTime1, runTime1, digit1};
    label->m_right = {rollTime2, runTime2, digit2};
    return label->build(style, gap, true) ? label : nullptr;
}

ScrollLabel* ScrollLabel::createWithAttribute(float rollTime, float runTime, int style, int digit)
{
    ScrollLabel* label = pooled<ScrollLabel>();
    label->m_left = {rollTime, runTime, digit};
    return label->build(style, 0, false) ? label : nullptr;
}

bool ScrollLabel::build(int style, int gap, bool twoWheels)
{
    // The sample tells whether the style can be had and gives the measures. As it is a single
    // digit, its width per glyph is the strip's advance.
    const AtlasNumLabel* sample = AtlasNumLabel::createWithNumber(kBottomDigit, style);
    if (!sample || !init())
        return false;
    m_digitHeight = sample->getLabelHeight();
    const float advance = sample->getSingleNumWidth();
    // With an advance of 20 and a gap of 5, the right column starts at 35 and the window is 55
    // wide.
    const float lastColumnX = twoWheels ? 2 * advance - gap : 0;

    ClipLayer* clip = ClipLayer::createWithSize({lastColumnX + advance, m_digitHeight});
    addChild(clip, kClipZ);
    m_left.column = createColumn(style);
    clip->addChild(m_left.column);
    // Rolling needs m_digitHeight and the wheel's column, so both are set before this.
    playScrollAnim1();
    if (twoWheels) {
        m_right.column = createColumn(style);
        m_right.column->setPositionX(lastColumnX);
        clip->addChild(m_right.column);
        playScrollAnim2();
    }
    return true;
}

Node* ScrollLabel::createColumn(int style) const
{
    Node* column = Node::create();
    for (int row = 0; row <= kBottomDigit; ++row) {
        AtlasNumLabel* digit = AtlasNumLabel::createWithNumber(kBottomDigit - row, style);
        digit->setAnchorPoint(kAnchorBottomLeft);
        digit->setPositionY(row * m_digitHeight);
        column->addChild(digit);
    }
    return column;
}

void ScrollLabel::setScrollAnimEndCallback(CallbackStruct* callback)
{
    m_endCallback = callback;
    if (callback)
        callback->setTarget(this);
}

void ScrollLabel::playScrollAnim1()
{
    const float remaining = m_left.runTime - m_left.timeUsed;
    if (remaining <= 0) {
        // The comparison is strict here and not in playScrollAnim2(), so with equal runs the right
        // wheel alone reports. A single wheel is compared with the right one's default run of 0.
        if (m_left.runTime > m_right.runTime)
            reportEnd();
        return;
    }
    // With rolls of 0.5 s in a run of 2 s, the rolls start with 2, 1.5, 1 and 0.5 s remaining. The
    // first three are full turns, and the last, below 1 s, goes to the final digit.
    const int digit = remaining < kAimingRolls * m_left.rollTime ? m_left.finalDigit : kFullTurn;
    m_left.timeUsed += m_left.rollTime;
    roll(m_left, digit, m_left.rollTime, &ScrollLabel::playScrollAnim1);
}

void ScrollLabel::playScrollAnim2()
{
    const float remaining = m_right.runTime - m_right.timeUsed;
    if (remaining <= 0) {
        if (m_right.runTime >= m_left.runTime)
            reportEnd();
        return;
    }
    // Both limits below are measured against the length of the latest roll. As that grows while
    // the remaining time shrinks, a wheel that has begun to slow down keeps slowing.
    const float lastRoll = m_right.rollTime + m_right.extraRollTime;
    if (remaining >= kSlowingRolls * lastRoll) {
        m_right.timeUsed += m_right.rollTime;
    } else {
        // Each slowed roll is longer than the one before by 1.5 times the basic roll: 0.1 s is
        // followed by 0.25 and then 0.4.
        m_right.extraRollTime += kSlowdownPerRoll * m_right.rollTime;
        m_right.timeUsed += m_right.extraRollTime;
    }
    const int digit = remaining < kAimingRolls * lastRoll ? m_right.finalDigit : kFullTurn;
    roll(m_right, digit, m_right.rollTime + m_right.extraRollTime, &ScrollLabel::playScrollAnim2);
}

void ScrollLabel::roll(const Wheel& wheel, int digit, float seconds, void (ScrollLabel::*next)())
{
    // Each roll starts again from 9. For digit 3 at a height of 30 the column moves to -180, which
    // brings the seventh row, the 3, into the window; a full turn ends at -270.
    wheel.column->setPositionY(0);
    const Point target(wheel.column->getPositionX(), (digit - kBottomDigit) * m_digitHeight);
    wheel.column->runAction(
        act::sequence({act::moveTo(seconds, target), act::call([this, next] { (this->*next)(); })}));
}

void ScrollLabel::reportEnd()
{
    if (m_endCallback)
        m_endCallback->execute();
}
