/*
 * Turns the text and raw numbers of a table row into the game's units. Text is split at a
 * separator, the parts become numbers, and these are then scaled. The conversions from floating
 * point to int end in truncated(), which keeps bad values in range.
 */
#include "gamedata/tables/RowFields.h"

#include "services/Common.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

#include <algorithm>
#include <cmath>

namespace row {

// "1,,2" gives two pieces here but three fields from fields(), so use the latter where a number's
// position has a meaning.
std::vector<std::string> pieces(std::string_view text, char separator)
{
    std::vector<std::string> result = fields(text, separator);
    std::erase(result, "");
    return result;
}

std::vector<std::string> fields(std::string_view text, char separator)
{
    return StringUtil::split(text, {&separator, 1});
}

std::vector<int> ints(std::string_view text)
{
    return StringUtil::toInts(pieces(text, ','));
}

std::vector<float> floats(std::string_view text)
{
    return StringUtil::toFloats(pieces(text, ','));
}

std::vector<int> intFields(std::string_view text)
{
    return StringUtil::toInts(fields(text, ','));
}

std::vector<float> floatFields(std::string_view text)
{
    return StringUtil::toFloats(fields(text, ','));
}

std::array<float, 4> fourFractions(std::string_view text)
{
    std::array<float, 4> result{};
    const std::vector<float> percents = floats(text);
    if (percents.size() == result.size())
        std::ranges::transform(percents, result.begin(), fraction);
    return result;
}

float fraction(float percent)
{
    return percent / 100;
}

int truncated(double value)
{
    // Small enough for two such values to be added or subtracted.
    constexpr double kLimit = 1e9;
    // Converting NaN or a value beyond the range of int is undefined, hence the test and the clamp
    // before the cast. Two limits add up to 2e9, still below 2147483647.
    return std::isnan(value) ? 0 : int(std::clamp(value, -kLimit, kLimit));
}

int rounded(double value)
{
    return truncated(std::round(value));
}

int truncatedFrames(float seconds)
{
    return truncated(seconds / Common::getAnimationInterval());
}

int roundedFrames(float seconds)
{
    // Rounding absorbs the small error of the interval, so half a second is 30 frames here.
    return rounded(float(seconds / Common::getAnimationInterval()));
}

void readStep(std::string_view text, int& x, int& y)
{
    const std::vector<float> step = floats(text);
    if (step.size() != 2)
        return;
    // The width scale applies to x alone. The step is a distance, so its y skips the toViewY()
    // that readStart() applies to a position.
    x = truncated(step[0] * Common::getWidthScale());
    y = truncated(step[1]);
}

bool readStart(std::string_view text, int& x, int& y)
{
    const std::vector<float> start = floats(text);
    if (start.size() != 2)
        return false;
    x = truncated(start[0] * Common::getWidthScale());
    y = truncated(XTool::toViewY(start[1]));
    return true;
}

} // namespace row
