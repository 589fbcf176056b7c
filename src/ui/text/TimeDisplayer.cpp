/*
 * Lays out counters for days, hours, minutes and seconds in a row with separators. Changes run in
 * one direction: setDisplayMode chooses the visible parts and calls setSecond, which shares the
 * span out among them and calls setAnchor, which places them. The later steps depend on the
 * earlier ones, because visibility decides the numbers and the numbers decide the widths.
 */
#include "ui/text/TimeDisplayer.h"

#include "services/util/StringUtil.h"
#include "ui/text/XLabelNumber.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr long kMinute = 60;
constexpr long kHour = 60 * kMinute;
constexpr long kDay = 24 * kHour;
// In the order of m_units, and from large to small, as setSecond takes each unit out of what the
// larger ones left.
constexpr long kSecondsPerUnit[] = {kDay, kHour, kMinute, 1};
constexpr int kClockDigits = 2;

} // namespace

TimeDisplayer* TimeDisplayer::create(const std::string& strip, const std::string& separator, int gap,
                                     bool days, bool hours, bool minutes, bool seconds)
{
    TimeDisplayer* displayer = make<TimeDisplayer>(strip, separator, gap);
    if (displayer)
        displayer->setDisplayMode(days, hours, minutes, seconds);
    return displayer;
}

bool TimeDisplayer::init(const std::string& strip, const std::string& separator, int gap)
{
    if (!XSprite::init())
        return false;
    m_gap = gap;
    for (size_t i = 0; i < kUnitCount; ++i) {
        m_units[i] = XLabelNumber::create(0, strip, kAlignLeft | kAlignBottom);
        // Days stay unpadded, while 5 hours show as 05.
        if (kSecondsPerUnit[i] != kDay)
            m_units[i]->setMinDigitCount(kClockDigits);
        addChild(m_units[i]);
    }
    for (XSprite*& sprite : m_separators) {
        sprite = XSprite::create(separator);
        if (!sprite)
            return false;
        sprite->setAnchorPoint(kAnchorBottomLeft);
        addChild(sprite);
    }
    return true;
}

void TimeDisplayer::setDisplayMode(bool days, bool hours, bool minutes, bool seconds)
{
    const std::array shown{days, hours, minutes, seconds};
    for (size_t i = 0; i < kUnitCount; ++i)
        m_units[i]->setVisible(shown[i]);
    // A separator needs both neighbours, so hours and seconds without minutes have none between
    // them.
    for (size_t i = 0; i < m_separators.size(); ++i)
        m_separators[i]->setVisible(shown[i] && shown[i + 1]);
    setSecond(m_seconds);
}

void TimeDisplayer::setSecond(long seconds)
{
    m_seconds = seconds;
    for (size_t i = 0; i < kUnitCount; ++i) {
        // A hidden unit takes nothing, so its share stays for the next. 90061 seconds give 1, 1, 1
        // and 1 with days, and 25, 1 and 1 without.
        const long count = m_units[i]->isVisible() ? seconds / kSecondsPerUnit[i] : 0;
        m_units[i]->setNum(static_cast<int>(count));
        seconds -= count * kSecondsPerUnit[i];
    }
    setAnchor(m_flags);
}

void TimeDisplayer::setAnchor(int flags)
{
    m_flags = flags;
    // Unlike a label, it stands on its origin when there is no vertical flag.
    const float shareBelow = 1 - anchorShareAbove(flags | kAlignBottom);
    // The parts are placed by their lower left corners, so the row starts a full height below the
    // origin for top, half for centre and 0 for bottom.
    Point position(-getWidth() * anchorShareLeft(flags), -getHeight() * shareBelow);
    const auto place = [&](XSprite* part) {
        // A hidden part gets a position too, but takes up no room.
        part->setPosition(position);
        if (part->isVisible())
            position.x += part->getWidth() + m_gap;
    };
    for (size_t i = 0; i < kUnitCount; ++i) {
        place(m_units[i]);
        if (i < m_separators.size())
            place(m_separators[i]);
    }
}

float TimeDisplayer::getWidth() const
{
    float width = 0;
    for (const XLabelNumber* unit : m_units)
        width += unit->isVisible() ? unit->getWidth() : 0;
    // A separator brings a gap on each side: three units of 20 and two separators of 5 with a gap
    // of 2 make 78.
    for (const XSprite* separator : m_separators)
        width += separator->isVisible() ? separator->getWidth() + 2 * m_gap : 0;
    return width;
}

float TimeDisplayer::getHeight() const
{
    // The days unit serves even when hidden, as all units use the same strip.
    return m_units.front()->getHeight();
}

std::string TimeDisplayer::getTimeString(long seconds)
{
    seconds = std::max(seconds, 0L);
    return StringUtil::format("%02ld:%02ld:%02ld", seconds / kHour, seconds % kHour / kMinute,
                              seconds % kMinute);
}
