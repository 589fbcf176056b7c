/*
 * Reads the text between a tag's brackets into a style. init() lower-cases it, lets getFlagID()
 * choose the parser by the first character, and logs the message if the parser returns one. The
 * parsers write straight into the members, so whatever a colour tag leaves out keeps the default
 * it was constructed with.
 */
#include "ui/text/XStyle.h"

#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

namespace {

constexpr const char* ERROR_SYNTAX = "[XStyle] ";

// The position of each value after the '=' in a colour tag; the last entry is their count.
enum ColorItem : size_t { kFontColorItem, kStrokeColorItem, kStrokeModeItem, kColorItemCount };

std::string lowerCased(std::string_view text)
{
    std::string result(text);
    // Only ASCII capitals change, so the bytes of multi-byte UTF-8 characters pass through
    // untouched.
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return result;
}

} // namespace

XStyle* XStyle::create(kStyleType type, engine::Color fontColor, engine::Color strokeColor,
                       kStrokeMode strokeMode)
{
    XStyle* style = create();
    style->m_type = type;
    style->m_fontColor = fontColor;
    style->m_strokeColor = strokeColor;
    style->m_strokeMode = strokeMode;
    return style;
}

int XStyle::getFlagID(std::string_view text)
{
    // front() must not be called on empty text, so that case is sorted out first. "c=ff0000" gives
    // 1, and "x" gives -1.
    const size_t index = text.empty() ? std::string_view::npos : STYLE_FLAGS.find(text.front());
    return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

bool XStyle::init(std::string_view written)
{
    // The parsers compare with lower-case letters only; this is what lets <C=FF0000> and </C>
    // work.
    const std::string tag = lowerCased(written);
    const char* problem = nullptr;
    switch (getFlagID(tag)) {
    case kStyleEnd: problem = parseEnd(tag); break;
    case kStyleColor: problem = parseColor(tag); break;
    case kStyleIcon: problem = parseIcon(tag); break;
    // Empty text or an unknown first character fails here without a log entry.
    default: return false;
    }
    if (problem)
        XTool::logError("%s %s! %s", ERROR_SYNTAX, problem, tag.c_str());
    return !problem;
}

const char* XStyle::parseEnd(const std::string& tag)
{
    m_type = kStyleEnd;
    // The switch has already matched the '/', so "/c" is the one closing tag that passes both
    // checks.
    if (tag.size() != 2)
        return "end length error";
    return tag.back() == STYLE_FLAGS[kStyleColor] ? nullptr : "end flag error";
}

const char* XStyle::parseColor(const std::string& tag)
{
    m_type = kStyleColor;
    const size_t equals = tag.find('=');
    if (equals == std::string::npos)
        return "color without '='";
    std::vector<std::string> items = StringUtil::split(tag.substr(equals + 1), ",");
    if (items.size() > kColorItemCount)
        return "color length error";
    // Lets the items be read by position however few were written: "c=ff0000" has one, and the two
    // empty ones added here leave the stroke colour and mode alone.
    items.resize(kColorItemCount);
    if (!items[kFontColorItem].empty())
        setFontColor(XTool::hexStringToInt(items[kFontColorItem]));
    if (!items[kStrokeColorItem].empty())
        setStrokeColor(XTool::hexStringToInt(items[kStrokeColorItem]));
    if (!items[kStrokeModeItem].empty())
        setStrokeMode(StringUtil::toInt(items[kStrokeModeItem]));
    return nullptr;
}

const char* XStyle::parseIcon(const std::string& tag)
{
    m_type = kStyleIcon;
    const size_t equals = tag.find('=');
    if (equals == std::string::npos)
        return "icon without '='";
    // The number is whatever follows the first '=', so "i=3" gives 3.
    m_iconId = StringUtil::toInt(tag.substr(equals + 1));
    return nullptr;
}

void XStyle::setFontColor(unsigned long rgb)
{
    m_fontColor = XTool::getColor3(rgb);
}

void XStyle::setStrokeColor(unsigned long rgb)
{
    m_strokeColor = XTool::getColor3(rgb);
}
