/*
 * Turns text into numbers and numbers into text, and splits, trims and edits byte strings. The
 * parsers share one path: numberPart drops what std::from_chars would refuse, from_chars reads as
 * far as the number goes, and the caller settles what overflow and a missing number give. Doubles
 * become text through toText, which like from_chars ignores the locale. Nothing here keeps state
 * between calls.
 */
#include "services/util/StringUtil.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr std::size_t kMaxFormattedLength = 102400 - 1;

// What from_chars is to see: no leading blanks and no plus sign.
std::string_view numberPart(std::string_view text)
{
    // A blank or empty text makes the search return npos, which min brings down to the size, since
    // removing more than the view holds is undefined.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return text;
}

template <class T>
T toInteger(std::string_view text)
{
    text = numberPart(text);
    T value = 0;
    // Without a number from_chars leaves the value at 0. On overflow the sign picks the limit, so
    // for int "-99999999999" gives the lowest value and "99999999999" the highest.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return value;
}

std::string toText(double value, std::chars_format form, int precision)
{
    // Room for the largest double written out in full.
    char text[std::numeric_limits<double>::max_exponent10 + 16];
    // The end pointer gives the length, as to_chars writes no terminating zero. In fixed form a
    // sign, 309 digits and the point leave room for 13 decimals, so the precision must not go
    // above that.
    return {text, std::to_chars(text, text + sizeof text, value, form, precision).ptr};
}

} // namespace

std::string StringUtil::format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = engine::formatList(format, arguments);
    va_end(arguments);
    // The min matters for short texts too: resizing to the limit alone would pad them with zero
    // bytes.
    text.resize(std::min(text.size(), kMaxFormattedLength));
    return text;
}

std::string StringUtil::formatFloat(long double value, int /*digits*/)
{
    // Rounding to two decimals and reading the result back lets shortestText drop the zeros: 2.5
    // becomes "2.50" and then "2.5". Its six significant digits still apply, so 12345.67 comes out
    // as "12345.7".
    return shortestText(toDouble(toText(static_cast<double>(value), std::chars_format::fixed, 2)));
}

std::string StringUtil::shortestText(double value)
{
    return toText(value, std::chars_format::general, 6);
}

int StringUtil::toInt(std::string_view text)
{
    return toInteger<int>(text);
}

long long StringUtil::toLong(std::string_view text)
{
    return toInteger<long long>(text);
}

float StringUtil::toFloat(std::string_view text)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The clamp is done in double, because converting a value beyond the float range is undefined.
    // "1e39" gives the largest float.
    return static_cast<float>(std::clamp(toDouble(text), -kLargest, kLargest));
}

double StringUtil::toDouble(std::string_view text)
{
    text = numberPart(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan"; both end as 0 here.
    return std::isfinite(value) ? value : 0;
}

std::vector<int> StringUtil::toInts(const std::vector<std::string>& texts)
{
    std::vector<int> values(texts.size());
    std::ranges::transform(texts, values.begin(), toInt);
    return values;
}

std::vector<float> StringUtil::toFloats(const std::vector<std::string>& texts)
{
    std::vector<float> values(texts.size());
    std::ranges::transform(texts, values.begin(), toFloat);
    return values;
}

int StringUtil::hexToInt(std::string_view text)
{
    constexpr int kBase = 16;
    unsigned value = 0;
    for (const char& character : text) {
        unsigned digit = 0;
        // Reading one character at a time lets a bad one keep its place as a 0 digit: "1g2" is
        // read as 0x102, which is 258.
        std::from_chars(&character, &character + 1, digit, kBase);
        // Unsigned arithmetic wraps, so of a long text the last eight digits count, and "FFFFFFFF"
        // gives -1.
        value = value * kBase + digit;
    }
    return static_cast<int>(value);
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> fields;
    // An empty separator must be ruled out before the search: it would be found at 0 each time and
    // the loop would never end. "a,,b" split at "," gives "a", "" and "b".
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

void StringUtil::str_replace(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    // The search resumes behind the inserted text, so a replacement that contains `from`, such as
    // "a" to "aa", is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void StringUtil::trim(std::string& text)
{
    // A text of nothing but spaces is left as it is, where removeAssignChar would empty it.
    if (text.find_first_not_of(' ') != std::string::npos)
        text = removeAssignChar(text, ' ');
}

std::string StringUtil::removeAssignChar(std::string_view text, char unwanted)
{
    const std::size_t first = text.find_first_not_of(unwanted);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(unwanted) + 1 - first));
}

bool StringUtil::isDigits(std::string_view text)
{
    // The empty text passes as digits, and a sign or a point does not.
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string StringUtil::int2String(int value)
{
    if (value == 0)
        return " 0 ";
    // Widening before the negation is needed for the lowest int, whose positive counterpart does
    // not fit in an int. -5 gives " - 5".
    return value < 0 ? format(" - %lld", -static_cast<long long>(value)) : std::to_string(value);
}

std::string StringUtil::addColorAndRimTag(const std::string& text, const std::string& color,
                                          const std::string& rim)
{
    // The rim tag goes inside the color tag: "A" with color "F00" and rim "0F0" gives
    // "<c=F00><r=0F0>A</r></c>".
    const std::string rimmed = rim.empty() ? text : "<r=" + rim + ">" + text + "</r>";
    return color.empty() ? rimmed : "<c=" + color + ">" + rimmed + "</c>";
}
