/*
 * Formats and parses times, matches regular expressions, computes digests, checks UTF-8, and saves
 * screenshots and files. The three matching functions compile a Pattern and search through its
 * find, and both MD5 functions go through digestOfResource. A bad pattern, an unreadable resource
 * or a failed save is reported to the caller as false or an empty result. Two things outlast a
 * call: the screenshot counter and the shared platform object.
 */
#include "services/util/XTool.h"

#include "engine/audio/Audio.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/nodes/RenderTexture.h"
#include "platform/PlatformFunction.h"
#include "services/Common.h"
#include "services/digest/MD5.h"
#include "services/util/DateTimeUtil.h"
#include "services/util/StringUtil.h"

#include <algorithm>
#include <regex.h>

using namespace engine;

namespace {

constexpr const char* kDateAndTimeFormat = "%Y-%m-%d %H:%M:%S";

// A compiled regular expression that logs its own errors, and after one matches nothing.
class Pattern {
public:
    explicit Pattern(const std::string& source)
    {
        const int status = regcomp(&m_regex, source.c_str(), REG_EXTENDED | REG_ICASE);
        m_isValid = status == 0;
        if (!m_isValid)
            XTool::logError("[XTool] match error: regcomp: %s", describe(status).c_str());
    }
    // A copy would share the compiled expression's memory, and both destructors would free it.
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    ~Pattern()
    {
        // After a failed regcomp there is nothing to free, and regfree on it is undefined.
        if (m_isValid)
            regfree(&m_regex);
    }

    // The first match at or after `start`, by its offsets in the whole text.
    std::optional<regmatch_t> find(const std::string& text, std::size_t start = 0) const
    {
        if (!m_isValid)
            return std::nullopt;
        // With REG_STARTEND, `match` is input as well as output: it carries the range to search.
        // The text is therefore not cut at `start`, and the offsets found can be used on the whole
        // of it.
        regmatch_t match{static_cast<regoff_t>(start), static_cast<regoff_t>(text.size())};
        // REG_NOTBOL keeps "^" from matching at a later start, which is not the beginning of the
        // text.
        const int status =
            regexec(&m_regex, text.c_str(), 1, &match, REG_STARTEND | (start > 0 ? REG_NOTBOL : 0));
        if (status != 0) {
            // Finding nothing is an ordinary outcome and is not logged.
            if (status != REG_NOMATCH)
                XTool::logError("[XTool] match error: regexec: %s", describe(status).c_str());
            return std::nullopt;
        }
        XTool::log("[XTool] match: %s", text.substr(match.rm_so, match.rm_eo - match.rm_so).c_str());
        return match;
    }

private:
    std::string describe(int status) const
    {
        char text[256];
        regerror(status, &m_regex, text, sizeof text);
        return text;
    }

    regex_t m_regex{};
    bool m_isValid = false;
};

std::optional<ztlib::MD5> digestOfResource(const char* path)
{
    const auto bytes = Files::read(path);
    // An empty resource is treated like a missing one, so neither gets a digest.
    if (!bytes || bytes->empty())
        return std::nullopt;
    const ztlib::MD5 md5(bytes->data(), bytes->size());
    XTool::log("[MD5] file:%s md5:%s", path, md5.toString().c_str());
    return md5;
}

} // namespace

void XTool::init()
{
    getSharedPlatformFunction();
    // The first conversion makes the C library load the time zone.
    getCurTime();
}

Color XTool::getColor4(unsigned long argb)
{
    // getColor3 ignores the top byte, which is then set as alpha: 0x80FF8040 gives an alpha of
    // 128.
    Color color = getColor3(argb);
    color.a = static_cast<std::uint8_t>(argb >> 24);
    return color;
}

std::string XTool::getTime(long seconds)
{
    return getDate(seconds) + " " + getMoment(seconds);
}

std::string XTool::getDate(long seconds)
{
    const std::tm local = DateTimeUtil::localTime(seconds);
    // std::tm counts years from 1900 and months from 0. Months and days are not padded with zeros.
    return StringUtil::format("%d-%d-%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string XTool::getMoment(long seconds)
{
    const std::tm local = DateTimeUtil::localTime(seconds);
    // Nothing is padded: five minutes and three seconds past nine give "9:5:3".
    return StringUtil::format("%d:%d:%d", local.tm_hour, local.tm_min, local.tm_sec);
}

std::string XTool::getTimeIntervalFormat(long seconds)
{
    const std::time_t time = seconds;
    std::tm utc{};
    // The interval is read as a moment after the epoch, in UTC so that no time zone shifts it. 90
    // seconds end in "00:01:30", after the date of the epoch.
    gmtime_r(&time, &utc);
    return DateTimeUtil::format(utc, kDateAndTimeFormat);
}

long XTool::convertStringToTimestamp(const std::string& dateAndTime)
{
    return DateTimeUtil::dateToTime(dateAndTime, kDateAndTimeFormat);
}

long XTool::convertStringToTimestamp(std::string date, std::string time)
{
    // The default set removes line breaks and blanks, so that the one blank put between the parts
    // is the only one, as kDateAndTimeFormat has it. Both parameters are copies, and the caller's
    // texts stay unchanged.
    stringRemoveChars(date);
    stringRemoveChars(time);
    return convertStringToTimestamp(date + " " + time);
}

bool XTool::matchString(const std::string& text, const std::string& pattern)
{
    return Pattern(pattern).find(text).has_value();
}

bool XTool::matchStrings(const std::vector<std::string>& texts, const std::string& pattern)
{
    // Compiled once for all the texts. The search ends at the first text that matches, so later
    // ones are neither tried nor logged.
    const Pattern compiled(pattern);
    return std::ranges::any_of(texts,
                               [&](const std::string& text) { return compiled.find(text).has_value(); });
}

std::string XTool::replaceString(const std::string& text, const std::string& pattern)
{
    const Pattern compiled(pattern);
    std::string result = text;
    for (std::size_t start = 0; start < result.size();) {
        // Each match shrinks to a single "*", whatever its length. "abcabc" with the pattern "bc"
        // becomes "a*abc", and the search from 2 then gives "a*a*".
        const auto match = compiled.find(result, start);
        if (!match)
            break;
        if (match->rm_eo > match->rm_so)
            result.replace(match->rm_so, match->rm_eo - match->rm_so, "*");
        // This steps past the "*" just written, so that a pattern matching "*" does not find it
        // again. After an empty match, which replaces nothing, it moves on one byte; without that
        // the loop would not end.
        start = match->rm_so + 1;
    }
    log("[XTool] after replace: %s", result.c_str());
    return result;
}

std::string XTool::getMD5(const char* path)
{
    const auto md5 = digestOfResource(path);
    return md5 ? md5->toString() : "";
}

std::optional<std::array<unsigned char, 16>> XTool::getMd5Digest(const char* path)
{
    if (const auto md5 = digestOfResource(path))
        return md5->digest();
    // Unlike getMD5, this logs the path when there is no digest.
    logError("[MD5] file:%s", path);
    return std::nullopt;
}

std::string XTool::getResourceType(const char* path)
{
    const Bytes bytes = Files::read(path).value_or(Bytes());
    // Only the first two bytes decide, and the size is checked before they are read. Whatever does
    // not begin with "GI" counts as "jpg", even a resource that could not be read.
    return bytes.size() >= 2 && bytes[0] == 'G' && bytes[1] == 'I' ? "gif" : "jpg";
}

void XTool::vibrateWithPattern(std::span<const long long> pattern)
{
    Audio::vibrate(pattern);
}

void XTool::cancelVibrate()
{
    Audio::cancelVibration();
}

std::string XTool::verifyUtfString(std::string_view text, std::string_view replacement)
{
    std::string result;
    while (!text.empty()) {
        // The text is not empty here, so the character has at least one byte and the loop comes to
        // an end. A broken sequence is replaced as one character, together with the further bytes
        // that follow it.
        const std::string character = getUtf8SubString(text, 0, 1);
        result += getSharedPlatformFunction()->isUtfValid(character) ? character : replacement;
        text.remove_prefix(character.size());
    }
    return result;
}

std::string XTool::doScreenshotAndBackPath(Node* node, float scissorFixOffWidth, float scissorFixScale)
{
    static int screenshotCount = 0;
    RenderTexture* canvas = RenderTexture::create(Common::viewWidth(), Common::viewHeight());
    if (!node || !canvas)
        return {};

    // The scissor settings are shared through Common, so the usual values are kept and put back
    // after drawing. A return added in between would leave the screenshot's values in force.
    const float usualOffWidth = Common::getScissorFixOffWidth();
    const float usualScale = Common::getScissorFixScale();
    Common::setScissorFixOffWidth(scissorFixOffWidth);
    Common::setScissorFixScale(scissorFixScale);
    // The node has to be drawn between begin and end to land in the canvas, and the picture is
    // read after that.
    canvas->begin();
    node->visit(Transform());
    canvas->end();
    Common::setScissorFixOffWidth(usualOffWidth);
    Common::setScissorFixScale(usualScale);

    // The count starts at 0 in each run, so a new run uses the same names again. A number is used
    // up even if the saving fails.
    const std::string path =
        Files::writableFolder() + StringUtil::format("screenshot%d.jpg", screenshotCount++);
    return canvas->readImage().saveJpeg(path) ? path : "";
}

bool XTool::saveFile(const void* bytes, std::size_t length, std::string_view name)
{
    const std::string path = Files::writableFolder() + std::string(name);
    // Whole parts of the name are compared, so "a/../b" is refused while "a..b" is accepted. A
    // refused name is logged like a failed write, and nothing is written.
    const bool leavesFolder = std::ranges::count(split(name, "/"), "..") > 0;
    if (!leavesFolder && Files::write(path, bytes, length))
        return true;
    logError("save file error. (%s)", path.c_str());
    return false;
}

std::vector<int> XTool::checkTenToTwo(int value)
{
    std::vector<int> digits;
    // The lowest binary digit comes first: 6 gives 0, 1, 1. Zero and negative values give an empty
    // list.
    for (; value > 0; value /= 2)
        digits.push_back(value % 2);
    return digits;
}

TextureCache* XTool::getTextureCache()
{
    return &TextureCache::instance();
}
