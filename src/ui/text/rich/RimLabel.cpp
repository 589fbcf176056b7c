/*
 * Draws one outlined word into a sprite and draws it afresh when its text or colours change. The
 * style, rim width, box and alignment are kept as members because redraw() builds a new
 * SRichTextWord from them each time.
 */
#include "ui/text/rich/RimLabel.h"

#include "ui/text/rich/SRichTextWord.h"

using namespace engine;

namespace {

constexpr float kMargin = 2;

float shareBefore(Font::Align align)
{
    if (align == Font::Align::Center)
        return 0.5f;
    return align == Font::Align::Right ? 1 : 0;
}

} // namespace

RimLabel* RimLabel::rimLabelWithString(const std::string& text, const std::string& font, float fontSize,
                                       Color color, Color rimColor, float rimWidth, Size dimensions,
                                       Font::Align align)
{
    RimLabel* label = pooled<RimLabel>();
    // The style holds whole font sizes, so 18.7 becomes 18.
    label->m_style = {NRichTextStyle::TYPE_STYLE_RIM, color, rimColor, static_cast<int>(fontSize), font};
    label->m_rimWidth = rimWidth;
    label->m_dimensions = dimensions;
    label->m_align = align;
    label->setRimString(text);
    return label;
}

void RimLabel::setRimColor(Color color, Color rimColor)
{
    m_style.color = color;
    m_style.rimColor = rimColor;
    redraw();
}

void RimLabel::setRimString(const std::string& text)
{
    m_text = text;
    redraw();
}

void RimLabel::redraw()
{
    // An empty text gives a sprite of no size, without even the margins.
    if (m_text.empty()) {
        flatten({}, {});
        return;
    }
    SRichTextWord* word = SRichTextWord::create(m_text, m_style);
    word->setRimWidth(m_rimWidth);
    word->setAlignment(m_align);
    const Size box = m_dimensions == Size() ? word->getContentSize() : m_dimensions;
    // Anchor and position use the same share, so the word meets the matching edge of the box.
    // Aligned right in a box 100 wide, its right end is at 2 + 100 = 102, which leaves the margin
    // of 2 beyond it.
    word->setAnchorPoint({shareBefore(m_align), 0.5f});
    word->setPosition(kMargin + box.width * shareBefore(m_align), kMargin + box.height / 2);
    flatten({word}, {box.width + 2 * kMargin, box.height + 2 * kMargin});
}
