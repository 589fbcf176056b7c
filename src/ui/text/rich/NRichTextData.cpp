/*
 * Parses tagged text into lines of words and pictures, then turns these into placed nodes.
 * parseRichTextContent() takes one tag or character at a time: readTag() keeps a stack of styles,
 * while addCharacter() and addPicture() append to the last line and call openLine() when the width
 * is used up. A false from any of them means that no further line is allowed, and ends the
 * parsing. getRichTextElementArray() works on the lines this leaves behind.
 */
#include "ui/text/rich/NRichTextData.h"

#include "engine/core/Log.h"
#include "platform/PlatformFunction.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"
#include "ui/text/Utf8.h"
#include "ui/text/rich/SRichTextImage.h"
#include "ui/text/rich/SRichTextWord.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::string_view kEllipsis = "...";
constexpr size_t kColorDigits = 6;
constexpr float kLeftMargin = 4;
// On each side of a picture, as a share of the line height.
constexpr float kPictureMargin = 0.1f;

// A picture keeps its path in content, which must not be measured or returned as text.
std::string textOf(const NRichTextData::Line& line)
{
    std::string text;
    for (const NRichTextElement& element : line) {
        if (!element.isPicture())
            text += element.content;
    }
    return text;
}

} // namespace

NRichTextData* NRichTextData::createWithAttribute(const std::string& font, float fontSize, float maxWidth,
                                                  float lineHeight, int maxLines, int maxCharacters,
                                                  const std::string& text)
{
    NRichTextData* data = pooled<NRichTextData>();
    data->m_plainStyle.fontName = font;
    data->m_plainStyle.fontSize = static_cast<int>(fontSize);
    data->m_maxWidth = maxWidth;
    data->m_lineHeight = lineHeight;
    data->m_maxLines = maxLines;
    data->m_maxCharacters = maxCharacters;
    // Comes last, because wrapping happens during parsing and needs the font, the width and the
    // limits.
    data->parseRichTextContent(text);
    return data;
}

void NRichTextData::parseRichTextContent(std::string text)
{
    // Replaced before any tag is looked for, so a tag written with &lt; and &gt; works like one
    // written with brackets, and a written \n breaks the line.
    StringUtil::str_replace(text, "\\n", "\n");
    StringUtil::str_replace(text, "&lt;", "<");
    StringUtil::str_replace(text, "&gt;", ">");
    m_styles.clear();
    // Starts with one empty line, so that m_lines.back() is valid from the first character on.
    m_lines.assign(1, {});

    int count = 0;
    bool hasRoom = true;
    for (std::string_view rest = text; hasRoom && !rest.empty();) {
        // A '<' with no '>' after it is handled as an ordinary character.
        const size_t tagEnd = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            hasRoom = readTag(rest.substr(1, tagEnd - 1));
            rest.remove_prefix(tagEnd + 1);
            continue;
        }
        const std::string character(Utf8FirstCharacter(rest));
        rest.remove_prefix(character.size());
        if (character == "\n") {
            hasRoom = openLine();
            continue;
        }
        hasRoom = addCharacter(character);
        // The count only grows, so the dots do not meet the limit again.
        if (++count == m_maxCharacters && !rest.empty())
            rest = kEllipsis;
    }
}

bool NRichTextData::readTag(std::string_view tag)
{
    const auto has = [tag](char letter) { return tag.find(letter) != std::string_view::npos; };
    // A '/' anywhere, a missing '=' or the lack of a known letter makes this a closing tag. It
    // takes off the latest style, and does nothing when none is open.
    if (has('/') || !has('=') || !(has('i') || has('r') || has('c'))) {
        if (!m_styles.empty())
            m_styles.pop_back();
        return true;
    }
    std::string value(tag.substr(tag.find('=') + 1));
    std::erase(value, ' ');
    // The order of the tests matters, as a letter is searched for in the whole tag. A path may
    // contain 'r' or 'c', so 'i' goes first; "r=cc0000" contains both 'r' and 'c', so 'r' goes
    // before 'c'.
    if (has('i')) {
        // A path with a '/' would have been taken for a closing tag, so paths are written with
        // backslashes and turned round here.
        std::ranges::replace(value, '\\', '/');
        return addPicture(value);
    }
    // A rim is added to the style in force, so it keeps the colour around it. A colour starts from
    // the plain style, so it drops a surrounding rim until its closing tag.
    NRichTextStyle style = has('r') ? styleInForce() : m_plainStyle;
    style.type = has('r') ? NRichTextStyle::TYPE_STYLE_RIM : NRichTextStyle::TYPE_STYLE_COLOR;
    (has('r') ? style.rimColor : style.color) = getExColor(value);
    m_styles.push_back(style);
    return true;
}

bool NRichTextData::addPicture(const std::string& path)
{
    const float width = pictureWidth(path);
    // A picture without a size is left out, but parsing goes on.
    if (width <= 0)
        return true;
    // At a line height of 20, a picture 40 wide needs 44 with its margins.
    const float total =
        calcStringWidth(getCurLineStr()) + getCurLineImgWidth() + width + 2 * kPictureMargin * m_lineHeight;
    logLine("curLineTotalWidth=%f", total);
    if (m_maxWidth > 0 && total > m_maxWidth && !openLine())
        return false;
    m_lines.back().push_back({{.type = NRichTextStyle::TYPE_STYLE_IMG}, path});
    return true;
}

bool NRichTextData::addCharacter(const std::string& character)
{
    // The line's text is measured as one string with the new character on it, so a line can break
    // between any two characters. A maximum width of 0 or less wraps nothing.
    const bool overflows =
        m_maxWidth > 0 && calcStringWidth(getCurLineStr() + character) + getCurLineImgWidth() > m_maxWidth;
    if (overflows && !openLine())
        return false;
    Line& line = m_lines.back();
    // Neighbours of equal style share one element, and so become one node instead of one for each
    // character.
    if (!line.empty() && NRichTextStyle::isEqualToStyle(line.back().style, styleInForce()))
        line.back().content += character;
    else
        line.push_back({styleInForce(), character});
    return true;
}

bool NRichTextData::openLine()
{
    // With a limit of 2, the third line is refused and the rest of the text is dropped. 0 or less
    // sets no limit.
    if (m_maxLines > 0 && std::ssize(m_lines) >= m_maxLines)
        return false;
    m_lines.emplace_back();
    return true;
}

NRichTextData::Drawables NRichTextData::getRichTextElementArray()
{
    Drawables drawables;
    // y points up, so the lines are placed from the last to the first: at a height of 20, three
    // lines have their middles at 10, 30 and 50.
    float y = m_lineHeight / 2;
    for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line, y += m_lineHeight) {
        // Overwritten on each pass; the top line comes last, so its width is the one that stays.
        m_firstLineWidth = placeLine(*line, y, drawables);
        m_widestLine = std::max(m_widestLine, m_firstLineWidth);
    }
    return drawables;
}

float NRichTextData::placeLine(const Line& line, float y, Drawables& drawables) const
{
    float x = kLeftMargin;
    for (const NRichTextElement& element : line) {
        Node* node = nullptr;
        float margin = 0;
        if (!element.isPicture()) {
            node = SRichTextWord::create(element.content, element.style);
        } else if ((node = SRichTextImage::create(element.content))) {
            // Scaled to the line height, which is also what pictureWidth() assumed when the line
            // was wrapped.
            node->setScale(m_lineHeight / node->getContentSize().height);
            margin = kPictureMargin * m_lineHeight;
        }
        // A picture that could not be created takes up no room.
        if (!node)
            continue;
        node->setAnchorPoint(kAnchorLeft);
        node->setPosition(x + margin, y);
        x += node->getContentSize().width * node->getScale() + 2 * margin;
        drawables.emplace_back(node);
    }
    // The end of the line counted from 0, so the left margin is included.
    return x;
}

std::string NRichTextData::getCurLineStr() const
{
    return m_lines.empty() ? "" : textOf(m_lines.back());
}

std::string NRichTextData::getRichTextStr() const
{
    std::string text;
    // The lines are joined without a separator, so neither written nor wrapped line breaks show in
    // the result.
    for (const Line& line : m_lines)
        text += textOf(line);
    return text;
}

float NRichTextData::getCurLineImgWidth() const
{
    if (m_lines.empty())
        return 0;
    float width = 0;
    for (const NRichTextElement& element : m_lines.back())
        width += element.isPicture() ? pictureWidth(element.content) : 0;
    return width;
}

float NRichTextData::pictureWidth(const std::string& path) const
{
    const Size size = getImgSizeByPath(path);
    // A picture of 64 by 32 at a line height of 20 is 40 wide. The check avoids dividing by the
    // zero height of a picture that did not load.
    return size.height > 0 ? m_lineHeight / size.height * size.width : 0;
}

Size NRichTextData::getImgSizeByPath(const std::string& path)
{
    const Texture* texture = TextureManager::getInstance()->cacheTexture(path);
    return texture ? texture->getContentSize() : Size();
}

float NRichTextData::calcStringWidth(const std::string& text) const
{
    // Tags change colours but not the font, so the plain style's font and size fit the text of all
    // runs.
    return XTool::getSharedPlatformFunction()->getTextWidth(text.c_str(), m_plainStyle.fontName.c_str(),
                                                            m_plainStyle.fontSize);
}

Color NRichTextData::getExColor(std::string_view value)
{
    // Fewer than six characters give black; more are cut off, so "ff0000ff" reads as ff0000.
    if (value.size() < kColorDigits)
        return kBlack;
    return XTool::getColor3(StringUtil::hexToInt(value.substr(0, kColorDigits)));
}
