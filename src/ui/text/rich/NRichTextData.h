#pragma once

#include "engine/scene/Node.h"
#include "ui/text/rich/NRichTextStyle.h"

#include <string>
#include <string_view>
#include <vector>

// Reads rich-text markup into lines of elements, and makes the nodes that draw them. <c=RRGGBB> colours,
// <r=RRGGBB> outlines, <i=icons\gem.png> places a picture, and any other tag ends the innermost style.
// A tag's kind is told by the letters found anywhere in it. Lengths are points.
class NRichTextData : public engine::Object {
public:
    using Line = std::vector<NRichTextElement>;
    using Drawables = std::vector<engine::Ref<engine::Node>>;

    // As a width, a line count or a character count; so is 0.
    static constexpr int kNoLimit = -1;

    // Lines beyond the limit are dropped; characters beyond it are replaced by "...".
    static NRichTextData* createWithAttribute(const std::string& font, float fontSize, float maxWidth,
                                              float lineHeight, int maxLines, int maxCharacters,
                                              const std::string& text);
    static NRichTextData* createWithAttribute(const std::string& font, float fontSize, float maxWidth,
                                              float lineHeight, int maxLines, const std::string& text)
    {
        return createWithAttribute(font, fontSize, maxWidth, lineHeight, maxLines, kNoLimit, text);
    }
    static NRichTextData* createWithAttribute(const std::string& font, float fontSize, float maxWidth,
                                              float lineHeight, const std::string& text)
    {
        return createWithAttribute(font, fontSize, maxWidth, lineHeight, kNoLimit, kNoLimit, text);
    }
    void parseRichTextContent(std::string text);

    const std::vector<Line>& getLines() const { return m_lines; }
    int getLineIndex() const { return static_cast<int>(m_lines.size()) - 1; }
    // New nodes, placed with the last line on y = 0.
    Drawables getRichTextElementArray();
    // Where the first line and the widest one end, once the nodes have been made.
    float getCurTextWidth() const { return m_firstLineWidth; }
    float getWidestLine() const { return m_widestLine; }

    // The text and the width of the pictures in the last line.
    std::string getCurLineStr() const;
    float getCurLineImgWidth() const;
    float calcStringWidth(const std::string& text) const;
    // Zero for a missing picture.
    static engine::Size getImgSizeByPath(const std::string& path);
    // From RRGGBB; anything shorter is black.
    static engine::Color getExColor(std::string_view value);

    // Not used by the game.
    std::string getRichTextStr() const;
    // Drops or adds lines at the end.
    void setLineIndex(int index) { m_lines.resize(index < 0 ? 0 : index + 1); }
    void showLog() const {}

private:
    // These return false when the text has run out of lines.
    bool readTag(std::string_view tag);
    bool addPicture(const std::string& path);
    bool addCharacter(const std::string& character);
    bool openLine();

    const NRichTextStyle& styleInForce() const { return m_styles.empty() ? m_plainStyle : m_styles.back(); }
    float pictureWidth(const std::string& path) const;
    // Returns where the line ends.
    float placeLine(const Line& line, float y, Drawables& drawables) const;

    NRichTextStyle m_plainStyle;
    float m_maxWidth = kNoLimit;
    float m_lineHeight = 0;
    int m_maxLines = kNoLimit;
    int m_maxCharacters = kNoLimit;
    float m_firstLineWidth = 0;
    float m_widestLine = 0;
    std::vector<Line> m_lines;
    std::vector<NRichTextStyle> m_styles;
};
