#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class PlatformFunction;

namespace engine {
class Node;
class TextureCache;
} // namespace engine

// The game's everyday helpers: the stamped log, the one random generator, plane geometry and splitting.
// Angles are in degrees and times in milliseconds since the epoch, unless a name says otherwise.
class XTool {
public:
    [[gnu::format(printf, 1, 2)]] static void log(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static void logError(const char* format, ...);
    static constexpr int kMsPerSecond = 1000;
    static long long getSysTimeMs();
    // In seconds.
    static long getSysTime();
    static void vibrate(long long milliseconds);
    // Made on first use and kept until the process ends.
    static PlatformFunction* getSharedPlatformFunction();

    static void seedRandom(long long seed);
    // 0 to 2^31 - 1.
    static long nextRandom();
    // Either bound can come out, and they may be given in either order.
    static int getNextRnd(int a, int b);
    // 0 to 99.
    static int getRndPercent();
    static bool isPercentBool(float probability);
    static bool getRndBool();
    // An index drawn by weights in percent; what they leave of 100 is shared evenly. -1 for no weights.
    static int getRndIndexInPercents(std::span<const int> percents);
    // 0 for no values.
    static int getRndInArray(std::span<const int> values);

    static constexpr float kPi = 3.1415925f;
    static constexpr float toRadians(float degrees) { return degrees * kPi / 180.0f; }
    static constexpr float toDegrees(float radians) { return radians * 180.0f / kPi; }
    static float getLineLong(float x1, float y1, float x2, float y2);
    // The direction from the first point to the second: 0 right, 90 up, 180 left, -90 down.
    static float getLineDegrees(float x1, float y1, float x2, float y2);
    // The rotation that turns a sprite drawn pointing down towards the second point.
    static float getRotateDegrees(float x1, float y1, float x2, float y2);
    static float getBezier(float p0, float p1, float p2, float p3, float t);
    // In all of these, touching edges count.
    static bool isRectIntersected(float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                                  float h2)
    {
        return !(y1 > y2 + h2 || y2 > y1 + h1 || x1 > x2 + w2 || x2 > x1 + w1);
    }
    static std::optional<engine::Rect> getRectIntersected(float x1, float y1, float w1, float h1, float x2,
                                                          float y2, float w2, float h2);
    static std::optional<engine::Rect> getRectIntersected(const engine::Rect& a, const engine::Rect& b);
    static bool isPointIntersected(const engine::Point& point, const engine::Rect& rect);
    // Turns a y measured from the top of the view into one measured from its bottom.
    static float toViewY(float y);
    static constexpr float getMaxFloat(float a, float b) { return a > b ? a : b; }

    static std::string getIntString(int value) { return std::to_string(value); }
    // The pieces between any of the delimiters; empty ones are dropped, unlike in StringUtil::split.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiters);
    static void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& appendTo);
    static std::vector<std::string> splitToStringList(std::string_view text, std::string_view delimiters)
    {
        return split(text, delimiters);
    }
    static std::string trim(std::string_view text);
    static void stringRemoveChars(std::string& text, std::string_view unwanted = "\n ");
    static unsigned hexStringToInt(const std::string& text);
    static engine::Color getColor3(unsigned long rgb);
    static int getUtf8Length(std::string_view text);
    // Counted in characters; a count of -1 runs to the end.
    static std::string getUtf8SubString(std::string_view text, int start, int count);

    // Not used by the game. Times are in seconds here.
    static void init();
    static engine::Color getColor4(unsigned long argb);
    static std::string getTime(long seconds);
    static std::string getDate(long seconds);
    static std::string getMoment(long seconds);
    static std::string getCurTime() { return getTime(getSysTime()); }
    static std::string getCurDate() { return getDate(getSysTime()); }
    static std::string getCurMoment() { return getMoment(getSysTime()); }
    static std::string getTimeIntervalFormat(long seconds);
    static long convertStringToTimestamp(const std::string& dateAndTime);
    static long convertStringToTimestamp(std::string date, std::string time);
    // Patterns are POSIX extended regular expressions, and case is ignored.
    static bool matchString(const std::string& text, const std::string& pattern);
    static bool matchStrings(const std::vector<std::string>& texts, const std::string& pattern);
    static std::string replaceString(const std::string& text, const std::string& pattern);
    // Empty, or nothing, for a resource that is missing or empty.
    static std::string getMD5(const char* path);
    static std::optional<std::array<unsigned char, 16>> getMd5Digest(const char* path);
    static std::string getResourceType(const char* path);
    static std::string renameHeadIcon(std::string name) { return name; }
    // The pattern is pauses and vibrations in turn, in milliseconds.
    static void vibrateWithPattern(std::span<const long long> pattern);
    static void cancelVibrate();
    static std::string verifyUtfString(std::string_view text, std::string_view replacement = "*");
    // The full path of the picture, empty on failure.
    static std::string doScreenshotAndBackPath(engine::Node* node, float scissorFixOffWidth,
                                               float scissorFixScale);
    static bool saveFile(const void* bytes, std::size_t length, std::string_view name);
    static std::vector<int> checkTenToTwo(int value);
    static engine::TextureCache* getTextureCache();
};
