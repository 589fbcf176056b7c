/*
 * Lays out a marked-up text with a temporary NRichTextData and flattens the resulting nodes into
 * this one sprite. Of the layout, the line count is all that is kept as a member, so another text
 * needs another label.
 */
#include "ui/text/rich/RichTextLabel.h"

#include "ui/text/rich/NRichTextData.h"

using namespace engine;

namespace {

constexpr float kExtraWidth = 8;

} // namespace

RichTextLabel* RichTextLabel::createWithAttribute(const std::string& text, const std::string& font,
                                                  float fontSize, float maxWidth, float lineHeight,
                                                  int maxLines, int maxCharacters)
{
    RichTextLabel* label = pooled<RichTextLabel>();
    label->initWithAttribute(text, font, fontSize, maxWidth, lineHeight, maxLines, maxCharacters);
    return label;
}

bool RichTextLabel::initWithAttribute(const std::string& text, const std::string& font, float fontSize,
                                      float maxWidth, float lineHeight, int maxLines, int maxCharacters)
{
    NRichTextData* data = NRichTextData::createWithAttribute(font, fontSize, maxWidth, lineHeight, maxLines,
                                                             maxCharacters, text);
    // The nodes must be made before the width is chosen below, since getWidestLine() is measured
    // while they are placed.
    const NRichTextData::Drawables drawables = data->getRichTextElementArray();
    m_lineCount = data->getLineIndex() + 1;
    // A text of several lines takes the full limit, a single line just what it fills. With a
    // maxWidth of 200, one line that ends at 90 gives a sprite 98 wide, and two lines give 208.
    const float width = m_lineCount > 1 && maxWidth > 0 ? maxWidth : data->getWidestLine();
    flatten(drawables, {width + kExtraWidth, m_lineCount * lineHeight});
    return true;
}
