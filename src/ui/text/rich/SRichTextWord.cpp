/*
 * Draws a text run, in the rim style first as shifted copies in the rim colour and then once more
 * on top in its own colour.
 */
#include "ui/text/rich/SRichTextWord.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kRimCopies = 6;
constexpr std::uint8_t kRimOpacity = 200;
constexpr float kRimWidthPerFontSize = 0.0625f;
constexpr float kThinnestRim = 2;

} // namespace

bool SRichTextWord::init(const std::string& text, const NRichTextStyle& style)
{
    m_style = style;
    // Up to size 32 the rim stays 2 points wide; at 48 it is 3.
    m_rimWidth = std::max(style.fontSize * kRimWidthPerFontSize, kThinnestRim);
    setColor(style.color);
    return Label::init(text, style.fontName, style.fontSize);
}

void SRichTextWord::drawTextImage(const Transform& toWorld)
{
    if (m_style.type == NRichTextStyle::TYPE_STYLE_RIM) {
        setColor(m_style.rimColor);
        setOpacity(kRimOpacity);
        for (int i = 0; i < kRimCopies; ++i) {
            const float angle = 2 * kPi * i / kRimCopies;
            Label::draw(toWorld *
                        Transform::translation(Point(std::sin(angle), std::cos(angle)) * m_rimWidth));
        }
        // The copies borrow the label's own colour and opacity, so both must be set back before
        // the text itself is drawn.
        setColor(m_style.color);
        setOpacity(kOpaque);
    }
    Label::draw(toWorld);
}
