/*
 * Collects small conversions, random draws and list helpers, several of which only forward to
 * StringUtil or XTool. The functions keep no state of their own, but the random ones reseed the
 * generator shared with other code.
 */
#include "services/util/FreeFunctions.h"

#include "engine/scene/Node.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

#include <algorithm>
#include <utility>

using namespace engine;

long long randomSection(long long min, long long max, int salt)
{
    XTool::seedRandom(XTool::getSysTime() + salt);
    // Unsigned, so that the widest range wraps to a span of 0.
    const auto first = static_cast<unsigned long long>(min);
    const auto span = static_cast<long long>(max - first + 1);
    const long long draw = XTool::nextRandom();
    // From 3 to 7 the span is 5, so a draw of 12 gives 3 + 12 % 5 = 5. A span of 0 stands for the
    // whole 64-bit range; the draw is then used as it is, since a remainder by 0 is undefined.
    return static_cast<long long>(first + (span == 0 ? draw : draw % span));
}

long long getNowSystemTime()
{
    return XTool::getSysTimeMs();
}

int hexToInt(std::string_view text)
{
    return StringUtil::hexToInt(text);
}

std::string putStringTogether(const std::string& first, const std::string& second)
{
    return first + second;
}

std::string addChar(const std::string& text, char character)
{
    return text + character;
}

std::string percentStringFromFenZi(int numerator, int denominator)
{
    // The long long factor keeps the product from overflowing int. The division truncates: 2 of 3
    // gives 66%.
    return StringUtil::format("%lld%%", denominator == 0 ? 0 : numerator * 100LL / denominator);
}

std::string dateStringWithInterval(long seconds)
{
    // A negative interval shows as 00:00:00. One of 90061 seconds is 25 hours, 1 minute and 1
    // second, and shows as 01:01:01.
    seconds = std::max(seconds, 0L);
    return StringUtil::format("%02ld:%02ld:%02ld", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

int convertXmlToInt(const char* text)
{
    return text ? StringUtil::toInt(text) : 0;
}

float convertXmlToFloat(const char* text)
{
    return text ? StringUtil::toFloat(text) : 0;
}

std::string convertFileLengthToString(int bytes)
{
    constexpr double kKilobyte = 1024;
    constexpr double kMegabyte = kKilobyte * kKilobyte;
    if (bytes < kKilobyte)
        return StringUtil::format("%dB", bytes);
    // 1536 bytes give "1.5K".
    if (bytes < kMegabyte)
        return StringUtil::format("%.1fK", bytes / kKilobyte);
    return StringUtil::format("%.1fM", bytes / kMegabyte);
}

std::string stringValueFromNumber(int number)
{
    constexpr int kTenThousand = 10000;
    // 99999 is written out in full, while 123456 becomes "12万" with the remainder dropped.
    return number < 10 * kTenThousand ? std::to_string(number) : std::to_string(number / kTenThousand) + "万";
}

void str_replace(std::string& text, std::string_view from, std::string_view to)
{
    StringUtil::str_replace(text, from, to);
}

std::string trim(std::string_view text)
{
    return XTool::trim(text);
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    return StringUtil::split(text, separator);
}

int randomInt(int max)
{
    return static_cast<int>(randomSection(0, max, 0));
}

float getMoveAnimTime(float distance)
{
    constexpr float kPointsPerSecond = 200;
    constexpr float kShortest = 0.05f;
    constexpr float kLongest = 0.5f;
    // 60 points take 0.3 seconds; anything under 10 points takes 0.05, and anything from 100
    // points up takes 0.5. The sign of the distance does not matter.
    return std::clamp(std::abs(distance) / kPointsPerSecond, kShortest, kLongest);
}

void sortArray(std::vector<Ref<Object>>& objects, const std::function<int(Object*, Object*)>& compare)
{
    // Each pass carries the object that belongs last to the end of the unsorted part, which then
    // shrinks by one.
    for (std::size_t unsorted = objects.size(); unsorted > 1; --unsorted) {
        for (std::size_t i = 1; i < unsorted; ++i) {
            if (compare(objects[i - 1], objects[i]) == 1)
                std::swap(objects[i - 1], objects[i]);
        }
    }
}

void removeNodeAndCleanArray(std::vector<Ref<Node>>& nodes)
{
    // The list is moved out first, so `nodes` is already empty if a removal reaches it, and the
    // moved list keeps its references until the loop ends. Entries must not be null.
    for (Node* node : std::exchange(nodes, {}))
        node->removeFromParent();
}

void removeObjectArray(std::vector<Ref<Object>>& objects)
{
    objects.clear();
}
