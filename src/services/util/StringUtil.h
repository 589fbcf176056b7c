#pragma once

#include <string>
#include <string_view>
#include <vector>

// Formatting, splitting and converting UTF-8 texts. Code points are held in wchar_t, which has 32 bits.
class StringUtil {
public:
    [[gnu::format(printf, 1, 2)]] static std::string format(const char* format, ...);
    // At most two decimals and no trailing zeros, whatever `digits` says.
    static std::string formatFloat(long double value, int digits = 2);
    // Up to six significant digits, with an exponent where that is shorter.
    static std::string shortestText(double value);
    template <class T>
    static std::string toString(T value)
    {
        return std::to_string(value);
    }

    // The decimal number that the text starts with, after any blanks; 0 when there is none. An integer out
    // of range gives the nearest that fits, and the point is '.' in every locale.
    static int toInt(std::string_view text);
    static long long toLong(std::string_view text);
    static float toFloat(std::string_view text);
    static double toDouble(std::string_view text);
    static std::vector<int> toInts(const std::vector<std::string>& texts);
    static std::vector<float> toFloats(const std::vector<std::string>& texts);
    // A character that is not a hexadecimal digit counts as 0.
    static int hexToInt(std::string_view text);

    // Keeps empty fields, unlike XTool::split: the empty text gives one.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    static void str_replace(std::string& text, std::string_view from, std::string_view to);

    static std::vector<wchar_t> s2wcv(std::string_view text);
    static std::string wcv2s(const std::vector<wchar_t>& codePoints);
    // -1 when it is not there.
    static int wcFind(const std::vector<wchar_t>& codePoints, wchar_t wanted);
    // Both take the part of the range that lies inside the vector.
    static std::vector<wchar_t> wcSub(const std::vector<wchar_t>& codePoints, int start, int count);
    static void wcErase(std::vector<wchar_t>& codePoints, int start, int count);
    // Both return how much they wrote, and only count when `out` is null. A capacity of 0 is no limit.
    static int UniCharToUTF8(wchar_t codePoint, char* out);
    static int UTF8StrToUnicode(const char* text, int length, wchar_t* out, int capacity);

    // Not used by the game.
    static std::wstring s2ws(std::string_view text);
    static std::string ws2s(std::wstring_view text);
    static void trim(std::string& text);
    static std::string removeAssignChar(std::string_view text, char unwanted);
    static bool isDigits(std::string_view text);
    static bool isEquals(std::string_view a, std::string_view b) { return a == b; }
    static std::string int2String(int value);
    static std::string addColorAndRimTag(const std::string& text, const std::string& color,
                                         const std::string& rim);
};
