/*
 * Shows text as a stack of engine labels, one for each line, with strokes made of shifted copies
 * behind them. updateLabels throws the children away and rebuilds them from m_text and m_format:
 * buildLines cuts the text, addRun makes a label with its copies and addLine attaches it, before
 * anchor and opacity are applied again. New text, limits or stroke modes go through this rebuild,
 * while colour, opacity, label anchor and line spacing change the present children through m_lines
 * and m_labels.
 */
#include "ui/text/XLabel.h"

#include "engine/core/Log.h"
#include "engine/nodes/Label.h"
#include "platform/PlatformFunction.h"
#include "services/util/XTool.h"
#include "ui/text/LineBreaking.h"
#include "ui/text/Utf8.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kLinePadding = 2;
constexpr const char* kHeightSample = "1字E";
constexpr size_t kLongestFormattedText = 102400 - 1;
constexpr int kAlphaShift = 24;

constexpr int kStrokeZ = -1;
constexpr float kOutlineWidth = 0.5f;
constexpr Point kOutlineDirections[] = {{1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 1}, {-1, -1}, {-1, 0}, {-1, 1}};
constexpr Point kShadowOffset{1, -1};

} // namespace

XLabel* XLabel::create(const std::string& text, int size, int anchor, kStrokeMode strokeMode, Color color,
                       Color strokeColor)
{
    return create(text, Format{.fontSize = size,
                               .lineAnchor = anchor,
                               .labelAnchor = anchor,
                               .strokeMode = strokeMode,
                               .color = color,
                               .strokeColor = strokeColor});
}

XLabel* XLabel::create(const std::string& text, const std::string& font, int size, int anchor,
                       int maxLineCount, float maxLineWidth)
{
    return create(text, Format{.fontName = font,
                               .fontSize = size,
                               .lineAnchor = anchor,
                               .labelAnchor = anchor,
                               .maxLineCount = maxLineCount,
                               .maxLineWidth = maxLineWidth});
}

bool XLabel::init(const std::string& text, const Format& format)
{
    if (!XSprite::init())
        return false;
    m_format = format;
    m_text = text;
    Sprite::setColor(format.color);
    PlatformFunction* host = XTool::getSharedPlatformFunction();
    // How far the platform's text height exceeds this class's line height. At size 20 a line
    // counts as 22, so a measured height of 26 gives 4, by which setLabelAnchor raises the lines.
    m_fontOverhang =
        host->getTextHeight(kHeightSample, format.fontName.c_str(), format.fontSize) - getLineHeight();
    updateLabels();
    return true;
}

Label* XLabel::createLabel(const std::string& text, const std::string& font, int size, Color color)
{
    Label* label = Label::create(text, font, size);
    label->setColor(color);
    return label;
}

void XLabel::setString(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateLabels();
}

void XLabel::setStringWithFormat(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = formatList(format, arguments);
    va_end(arguments);
    // Going through setString means that an unchanged result costs no rebuild.
    setString(text.substr(0, kLongestFormattedText));
}

void XLabel::setMaxLineWidth(float width)
{
    // A width of 0 or less is ignored, so this method cannot switch wrapping off again.
    if (width <= 0)
        return;
    m_format.maxLineWidth = width;
    updateLabels();
}

void XLabel::setMaxLineCount(int count)
{
    // Anything below 1 lifts the limit here, whereas a 0 that comes in with the format leaves no
    // line at all.
    m_format.maxLineCount = count < 1 ? kNoLineLimit : count;
    updateLabels();
}

void XLabel::setStrokeMode(kStrokeMode mode)
{
    m_format.strokeMode = mode;
    updateLabels();
}

void XLabel::updateLabels()
{
    removeAllChildren();
    // Both lists point to the children just removed, so they have to be emptied along with them.
    m_lines.clear();
    m_labels.clear();
    buildLines();
    setLabelAnchor(m_format.labelAnchor);
    // The new labels and copies know nothing of the current opacity until it is set again.
    setOpacity(getOpacity());
}

void XLabel::buildLines()
{
    std::vector<std::string> lines = breakPlainText(
        m_text, m_format.maxLineWidth, [this](const std::string& text) { return stringWidth(text); });
    // A negative count would turn into a huge unsigned limit without the lower bound of 0.
    const size_t limit = std::max(m_format.maxLineCount, 0);
    if (lines.size() > limit) {
        lines.resize(limit);
        // The last line kept gives up one character for the dots: with a limit of 2, the lines
        // "abcd", "efgh" and "ijkl" become "abcd" and "efg...".
        if (limit > 0)
            lines.back() = Utf8SubStr(lines.back(), 0, Utf8StringSize(lines.back()) - 1) + "...";
    }
    for (const std::string& line : lines)
        addLine(addRun(line, m_format.color, {m_format.strokeMode, m_format.strokeColor, kOutlineWidth}));
}

void XLabel::addLine(Node* line)
{
    // setLabelAnchor relies on this anchor, as it works out the left and upper edge of each line.
    line->setAnchorPoint(kAnchorTopLeft);
    addChild(line);
    m_lines.push_back(line);
}

Label* XLabel::addRun(const std::string& text, Color color, const Stroke& stroke)
{
    Label* run = createLabel(text, m_format.fontName, m_format.fontSize, color);
    const auto addCopy = [&](Point offset) {
        Label* copy = createLabel(text, m_format.fontName, m_format.fontSize, stroke.color);
        copy->setAnchorPoint(kAnchorBottomLeft);
        copy->setPosition(offset);
        // As children of the run the copies move with it, and the negative order puts them behind
        // it. An outline takes eight copies, a shadow one, shifted right and down.
        run->addChild(copy, kStrokeZ);
    };
    if (stroke.mode == kStrokeOutline) {
        for (Point direction : kOutlineDirections)
            addCopy(direction * stroke.outlineWidth);
    } else if (stroke.mode == kStrokeShadow) {
        addCopy(kShadowOffset);
    }
    m_labels.push_back(run);
    return run;
}

void XLabel::setAnchor(int flags)
{
    setLineAnchor(flags);
    setLabelAnchor(flags);
}

void XLabel::setLabelAnchor(int flags)
{
    m_format.labelAnchor = flags;
    // The upper edge of the first line. Two lines at size 20 with a spacing of 4 are 48 high, so
    // centred they start at 24 and -2, each plus the overhang.
    float y = getHeight() * anchorShareAbove(flags) + m_fontOverhang;
    for (Node* line : m_lines) {
        // Each line is shifted by its own width, so lines of unequal length are centred or
        // right-aligned one by one.
        line->setPosition(-line->getContentSize().width * anchorShareLeft(flags), y);
        y -= getLineHeight() + m_format.lineSpace;
    }
}

void XLabel::setLineSpace(float space)
{
    m_format.lineSpace = space;
    setLabelAnchor(m_format.labelAnchor);
}

void XLabel::setColor(Color color)
{
    setColor(color, m_format.strokeColor);
}

void XLabel::setColor(Color color, Color strokeColor)
{
    Sprite::setColor(color);
    // Kept in the format as well, so that the next rebuild uses the same colours.
    m_format.color = color;
    m_format.strokeColor = strokeColor;
    for (Label* label : m_labels) {
        label->setColor(color);
        // The children of a label are its stroke copies, so all of them take the stroke colour.
        for (Node* copy : label->getChildren())
            copy->setColor(strokeColor);
    }
}

void XLabel::setColor(unsigned argb)
{
    setColor(XTool::getColor3(argb));
    // The top 8 bits are the opacity: 0x80FF0000 gives 128, and a value without them makes the
    // label fully transparent.
    const auto opacity = static_cast<std::uint8_t>(argb >> kAlphaShift);
    if (opacity != getOpacity())
        setOpacity(opacity);
}

void XLabel::setOpacity(std::uint8_t opacity)
{
    XSprite::setOpacity(opacity);
    // The copies sit one level below the labels, so they are reached in a pass of their own.
    setStrokeOpacity(opacity);
}

void XLabel::setStrokeOpacity(std::uint8_t opacity)
{
    for (Label* label : m_labels) {
        for (Node* copy : label->getChildren())
            copy->setOpacity(opacity);
    }
}

float XLabel::getWidth() const
{
    float width = 0;
    for (const Node* line : m_lines)
        width = std::max(width, line->getContentSize().width);
    return width;
}

float XLabel::getHeight() const
{
    const int count = getLineCount();
    // Spacing lies only between lines: three lines at size 20 with a spacing of 4 make 74. No
    // lines must give 0, as the formula would yield minus one spacing.
    return count == 0 ? 0 : count * getLineHeight() + (count - 1) * m_format.lineSpace;
}

float XLabel::getLineHeight() const
{
    return m_format.fontSize + kLinePadding;
}

float XLabel::stringWidth(const std::string& text) const
{
    // Uses the font and size that addRun gives the labels, so that lines are cut for the text as
    // it is drawn.
    return XTool::getSharedPlatformFunction()->getTextWidth(text.c_str(), m_format.fontName.c_str(),
                                                            m_format.fontSize);
}
