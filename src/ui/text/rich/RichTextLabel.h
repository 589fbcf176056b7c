#pragma once

#include "ui/text/rich/FlattenedSprite.h"

#include <string>

// A short text with coloured and outlined runs and inline pictures, in NRichTextData's markup, shown as
// one sprite. The text cannot be changed. Lengths are points; a limit of 0 or less is none.
class RichTextLabel : public FlattenedSprite {
public:
    static RichTextLabel* createWithAttribute(const std::string& text, const std::string& font,
                                              float fontSize, float maxWidth, float lineHeight,
                                              int maxLines = 0, int maxCharacters = 0);
    bool initWithAttribute(const std::string& text, const std::string& font, float fontSize, float maxWidth,
                           float lineHeight, int maxLines, int maxCharacters);

    float getRichTextHeight() const { return getContentSize().height; }
    float getRealTextWidth() const { return getContentSize().width; }
    int getLineCount() const { return m_lineCount; }

private:
    int m_lineCount = 1;
};
