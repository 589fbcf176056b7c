#pragma once

#include "services/graphics/XSprite.h"
#include "ui/text/TextDefaults.h"

#include <array>
#include <string>

class XLabelNumber;

// A span of time as days, hours, minutes and seconds from a digit strip, with a separator picture between
// neighbours. What a hidden unit would hold goes to the next smaller one. The game does not use it.
class TimeDisplayer : public XSprite {
public:
    // Null when the separator's picture is missing.
    static TimeDisplayer* create(const std::string& strip, const std::string& separator, int gap = 0,
                                 bool days = false, bool hours = true, bool minutes = true,
                                 bool seconds = true);
    bool init(const std::string& strip, const std::string& separator, int gap);

    void setDisplayMode(bool days, bool hours, bool minutes, bool seconds);
    void setSecond(long seconds);
    long getSecond() const { return m_seconds; }
    void setAnchor(int flags);
    float getWidth() const override;
    float getHeight() const override;

    // "25:01:01". A negative span counts as 0.
    static std::string getTimeString(long seconds);

private:
    static constexpr size_t kUnitCount = 4;

    using XSprite::init;

    // Children. Separator i stands between the units i and i + 1.
    std::array<XLabelNumber*, kUnitCount> m_units{};
    std::array<XSprite*, kUnitCount - 1> m_separators{};
    long m_seconds = 0;
    int m_gap = 0;
    int m_flags = kAlignHCenter | kAlignBottom;
};
