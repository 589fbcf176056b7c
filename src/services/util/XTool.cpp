/*
 * Writes the stamped log, draws random numbers, and does plane geometry, splitting and UTF-8
 * counting. Every draw goes through nextRandom, which advances the one randomState, so a run
 * repeats only with the same seed and the same draws in the same order; one more draw shifts all
 * later ones. Both angle functions build on elevation, and both UTF-8 functions step through the
 * text with skipCharacters.
 */
#include "services/util/XTool.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/PlatformFunction.h"
#include "services/Common.h"
#include "services/util/DateTimeUtil.h"
#include "services/util/StringUtil.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

constexpr int kMaxLogLength = 16384;
constexpr float kQuarterTurn = 90;

// The state of lrand48's sequence. It is kept here because the C library's is shared with the graphics
// driver and the Java machine, whose draws would make a run unrepeatable.
constexpr unsigned short kSeedLowWord = 0x330E;
unsigned short randomState[3] = {kSeedLowWord, 0, 0};

[[gnu::format(printf, 2, 0)]] void logStamped(const char* prefix, const char* pattern, std::va_list arguments)
{
    const std::string stamp =
        DateTimeUtil::format(DateTimeUtil::localTime(XTool::getSysTime()), "%Y/%m/%d %X");
    // The finished message is passed as an argument, so a percent sign in it is not read as a
    // format again. The precision cuts it to kMaxLogLength bytes.
    logLine("%s \t%s%.*s", stamp.c_str(), prefix, kMaxLogLength, formatList(pattern, arguments).c_str());
}

// In degrees. Rounding can put the sine a hair beyond 1, which has no angle.
float elevation(float rise, float length)
{
    // The length must not be 0, which both callers rule out first. A rise of 1 over a length of 2
    // gives 30.
    return XTool::toDegrees(std::asin(std::clamp(rise / length, -1.0f, 1.0f)));
}

// Returns the byte index `count` characters after `at`, or the end of the text if that comes
// first. A character is one byte and the 10xxxxxx bytes that follow it; a count of 0 or less does
// not move.
std::size_t skipCharacters(std::string_view text, std::size_t at, int count)
{
    for (; count > 0 && at < text.size(); --count) {
        do
            ++at;
        while (at < text.size() && (text[at] & 0xC0) == 0x80);
    }
    return at;
}

} // namespace

void XTool::log(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    logStamped("", format, arguments);
    va_end(arguments);
}

void XTool::logError(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    logStamped("Error: ", format, arguments);
    va_end(arguments);
}

long long XTool::getSysTimeMs()
{
    return Clock::nowMs();
}

long XTool::getSysTime()
{
    return Clock::nowMs() / kMsPerSecond;
}

void XTool::vibrate(long long milliseconds)
{
    Audio::vibrate(milliseconds);
}

PlatformFunction* XTool::getSharedPlatformFunction()
{
    static auto* platform = new PlatformFunction;
    return platform;
}

void XTool::seedRandom(long long seed)
{
    // This is the layout srand48 uses: a fixed low word with 32 bits of seed above it. Higher bits
    // are dropped, so 1 and 2^32 + 1 start the same sequence.
    randomState[0] = kSeedLowWord;
    randomState[1] = static_cast<unsigned short>(seed);
    randomState[2] = static_cast<unsigned short>(seed >> 16);
}

long XTool::nextRandom()
{
    return nrand48(randomState);
}

int XTool::getNextRnd(int a, int b)
{
    // Equal bounds return without a draw, so the random sequence does not move on.
    if (a == b)
        return a;
    // The width is worked out in long long, as it can exceed an int. For 5 and 3, `low` is 3 and
    // the remainder 0 to 2, giving 3 to 5.
    const long long low = std::min(a, b);
    return static_cast<int>(low + nextRandom() % (std::max(a, b) - low + 1));
}

int XTool::getRndPercent()
{
    return static_cast<int>(nextRandom() % 100);
}

// The product is rounded to thousandths first: in floats 0.3 times 100 is a little more than 30.
bool XTool::isPercentBool(float probability)
{
    // 0.3 gives 30000, which is above draws 0 to 29 times 1000, so 30 of 100 draws succeed. 0
    // never does and 1 always does. A fraction of a percent counts as a whole one: 0.005 gives 500
    // and succeeds on draw 0.
    return std::round(probability * 100000.0) > getRndPercent() * 1000.0;
}

bool XTool::getRndBool()
{
    return getNextRnd(0, 1) == 0;
}

int XTool::getRndIndexInPercents(std::span<const int> percents)
{
    const auto count = static_cast<int>(percents.size());
    if (count == 0)
        return -1;
    // Each weight passed over is taken off the draw. With weights 20 and 30, draws 0 to 19 give
    // index 0 and 20 to 49 index 1; the other 50 lead to a second, even draw, so index 0 comes out
    // 45 times in 100.
    long long draw = getRndPercent();
    for (int index = 0; index < count; ++index) {
        if (draw < percents[index])
            return index;
        draw -= percents[index];
    }
    return getNextRnd(0, count - 1);
}

int XTool::getRndInArray(std::span<const int> values)
{
    return values.empty() ? 0 : values[getNextRnd(0, static_cast<int>(values.size()) - 1)];
}

float XTool::getLineLong(float x1, float y1, float x2, float y2)
{
    return Point(x2 - x1, y2 - y1).length();
}

float XTool::getLineDegrees(float x1, float y1, float x2, float y2)
{
    const float length = getLineLong(x1, y1, x2, y2);
    if (length == 0)
        return kQuarterTurn;
    const float angle = elevation(y2 - y1, length);
    // The arcsine covers just the right half, -90 to 90, so a point to the left is mirrored: from
    // (0, 0) to (-1, 1) the angle is 45 and the result 135. Down and to the left goes on past 180,
    // so (-1, -1) gives 225.
    return x2 < x1 ? 2 * kQuarterTurn - angle : angle;
}

float XTool::getRotateDegrees(float x1, float y1, float x2, float y2)
{
    const float length = getLineLong(x1, y1, x2, y2);
    if (length == 0)
        return kQuarterTurn;
    const float angle = elevation(y2 - y1, length);
    // Straight down has the angle -90 and gives 0, left gives 90, up 180 and right 270. Equal x
    // belongs to the first case; in the second, straight down would give 360.
    return x2 <= x1 ? kQuarterTurn + angle : 3 * kQuarterTurn - angle;
}

float XTool::getBezier(float p0, float p1, float p2, float p3, float t)
{
    // Works on one coordinate, so a curve in the plane needs a call for x and one for y. t runs
    // from 0 at p0 to 1 at p3 and is not clamped.
    const double done = t;
    const double left = 1 - done;
    return static_cast<float>(left * left * left * p0 + 3 * done * left * left * p1 +
                              3 * done * done * left * p2 + done * done * done * p3);
}

std::optional<Rect> XTool::getRectIntersected(float x1, float y1, float w1, float h1, float x2, float y2,
                                              float w2, float h2)
{
    // Without this test, rectangles that lie apart would give a negative width or height. Those
    // that merely touch give a size of 0.
    if (!isRectIntersected(x1, y1, w1, h1, x2, y2, w2, h2))
        return std::nullopt;
    const float x = std::max(x1, x2);
    const float y = std::max(y1, y2);
    return Rect(x, y, std::min(x1 + w1, x2 + w2) - x, std::min(y1 + h1, y2 + h2) - y);
}

std::optional<Rect> XTool::getRectIntersected(const Rect& a, const Rect& b)
{
    return getRectIntersected(a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height);
}

bool XTool::isPointIntersected(const Point& point, const Rect& rect)
{
    return rect.contains(point);
}

float XTool::toViewY(float y)
{
    return Common::viewHeight() - y;
}

std::vector<std::string> XTool::split(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string> pieces;
    split(text, delimiters, pieces);
    return pieces;
}

void XTool::split(std::string_view text, std::string_view delimiters, std::vector<std::string>& appendTo)
{
    // The start skips whole runs of delimiters, which is what drops the empty pieces: "a,,b" gives
    // "a" and "b". After the last piece `end` is npos, so the next search fails and ends the loop.
    // Earlier contents of `appendTo` are kept.
    for (std::size_t start = text.find_first_not_of(delimiters); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        appendTo.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
}

std::string XTool::trim(std::string_view text)
{
    // Only spaces go, not tabs or line breaks. Unlike StringUtil::trim, a text of spaces alone
    // becomes empty.
    return StringUtil::removeAssignChar(text, ' ');
}

void XTool::stringRemoveChars(std::string& text, std::string_view unwanted)
{
    std::erase_if(text, [&](char character) { return unwanted.find(character) != std::string_view::npos; });
}

// Base 16 takes a leading "0x" as it comes.
unsigned XTool::hexStringToInt(const std::string& text)
{
    // Reading stops at the first character that is not a hexadecimal digit, where
    // StringUtil::hexToInt goes on with a 0. No digits give 0.
    return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 16));
}

Color XTool::getColor3(unsigned long rgb)
{
    // Each cast keeps the low eight bits, so 0xFF8040 gives 255, 128 and 64. Anything above 24
    // bits is ignored, which getColor4 relies on.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

int XTool::getUtf8Length(std::string_view text)
{
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at = skipCharacters(text, at, 1))
        ++count;
    return count;
}

std::string XTool::getUtf8SubString(std::string_view text, int start, int count)
{
    // A negative start counts as 0, and one past the end gives an empty text. The end is counted
    // on from `first`, and any negative count runs to the end.
    const std::size_t first = skipCharacters(text, 0, start);
    const std::size_t last = count < 0 ? text.size() : skipCharacters(text, first, count);
    return std::string(text.substr(first, last - first));
}
