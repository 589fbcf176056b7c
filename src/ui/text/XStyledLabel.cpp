/*
 * Builds the lines of a label whose text changes colour along the way. breakStyledText() cuts the
 * tagged text into lines of runs, each run with one style, and buildLines() makes an engine label
 * for each run and a parent node for each line. The base class is then given the finished lines
 * through addLine(). The default style is passed along for text outside tags, so it must not be
 * null.
 */
#include "ui/text/XStyledLabel.h"

#include "engine/nodes/Label.h"
#include "ui/text/LineBreaking.h"
#include "ui/text/Utf8.h"

using namespace engine;

namespace {

constexpr float kOutlineWidth = 1;

} // namespace

XStyledLabel* XStyledLabel::create(const std::string& text, const std::string& font, int size, int lineAnchor,
                                   int labelAnchor, float maxLineWidth, float lineSpace, XStyle* style)
{
    const Format format{.fontName = font,
                        .fontSize = size,
                        .lineAnchor = lineAnchor,
                        .labelAnchor = labelAnchor,
                        .maxLineWidth = maxLineWidth,
                        .lineSpace = lineSpace};
    return make<XStyledLabel>(text, format, style);
}

XStyledLabel* XStyledLabel::create(const std::string& text, int size, int anchor)
{
    // One anchor serves for the lines and the block. The width of 0 means that such a label does
    // not wrap, and that a later setMaxLineWidth() has no effect on it.
    return create(text, kDefaultFontName, size, anchor, anchor, 0, 0);
}

bool XStyledLabel::init(const std::string& text, const Format& format, XStyle* style)
{
    // Set before the base init, so that buildLines() has a style even if it runs from there.
    m_defaultStyle = style ? style : XStyle::create();
    return XLabel::init(text, format);
}

void XStyledLabel::setDefaultStyle(XStyle* style)
{
    m_defaultStyle = style ? style : XStyle::create();
    updateLabels();
}

void XStyledLabel::setMaxLineWidth(float width)
{
    if (format().maxLineWidth > 0)
        XLabel::setMaxLineWidth(width);
}

void XStyledLabel::buildLines()
{
    // Wrapping goes by widths in this label's own font, the same for all runs.
    const auto measure = [this](const std::string& text) { return stringWidth(text); };
    for (const StyledLine& runs :
         breakStyledText(getString(), m_defaultStyle, format().maxLineWidth, measure)) {
        XSprite* line = XSprite::create();
        float x = 0;
        for (const auto& [style, text] : runs) {
            Label* run = addRun(text, style->getFontColor(),
                                {style->getStrokeMode(), style->getStrokeColor(), kOutlineWidth});
            run->setAnchorPoint(kAnchorTopLeft);
            // y points up, so a top-left anchor at the line height puts the top edge of each run
            // at the top of the line.
            run->setPosition(x, getLineHeight());
            line->addChild(run);
            x += run->getContentSize().width;
        }
        // The line node shows nothing itself, so its size is set from its runs. A line without
        // runs has width 0 but keeps its full height.
        line->setContentSize({x, getLineHeight()});
        addLine(line);
    }
}

std::string XStyledLabel::getPureUtf8String(std::string_view text)
{
    std::string pure;
    bool inTag = false;
    // Going byte by byte is enough, since no byte of a multi-byte UTF-8 character equals '<' or
    // '>'. A '>' outside a tag is kept: "a>b" stays as it is, while "a<c>b" gives "ab".
    for (const char c : text) {
        if (c == XStyle::STYLE_BEGIN_CHAR)
            inTag = true;
        else if (!inTag)
            pure += c;
        else if (c == XStyle::STYLE_END_CHAR)
            inTag = false;
    }
    return pure;
}

int XStyledLabel::getPureUtf8StringSize(std::string_view text)
{
    return Utf8StringSize(getPureUtf8String(text));
}
