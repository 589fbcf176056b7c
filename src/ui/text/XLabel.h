#pragma once

#include "services/graphics/XSprite.h"
#include "ui/text/TextDefaults.h"

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
}

// The plain text widget: one engine label for each line, wrapped between any two characters, with an
// optional outline or shadow. It has no content size: the kAlign flags, not the anchor point, place the
// block around its origin. A line is as high as the font size and 2. Lengths are points.
class XLabel : public XSprite {
public:
    static constexpr int kDefaultFontSize = 26;
    static constexpr int kNoLineLimit = INT_MAX;

    // How a label looks: XLabel::create("text", {.fontSize = 20, .strokeMode = kStrokeShadow}).
    struct Format {
        std::string fontName = kDefaultFontName;
        int fontSize = kDefaultFontSize;
        int lineAnchor = kAlignTopLeft;
        int labelAnchor = kAlignTopLeft;
        kStrokeMode strokeMode = kStrokeNone;
        engine::Color color = engine::kWhite;
        engine::Color strokeColor = engine::kBlack;
        int maxLineCount = kNoLineLimit;
        // 0 or less wraps nothing.
        float maxLineWidth = 0;
        float lineSpace = 0;
    };

    static XLabel* create(const std::string& text, const Format& format)
    {
        return engine::make<XLabel>(text, format);
    }
    static XLabel* create(const std::string& text, int size = kDefaultFontSize, int anchor = kAlignTopLeft,
                          kStrokeMode strokeMode = kStrokeNone, engine::Color color = engine::kWhite,
                          engine::Color strokeColor = engine::kBlack);
    static XLabel* create(const std::string& text, const std::string& font, int size, int anchor,
                          int maxLineCount = kNoLineLimit, float maxLineWidth = 0);
    bool init(const std::string& text, const Format& format);
    static engine::Label* createLabel(const std::string& text, const std::string& font, int size,
                                      engine::Color color);

    // Setting the text that already shows costs nothing, so a screen may do it every frame.
    void setString(const std::string& text);
    void setString(int number) { setString(std::to_string(number)); }
    [[gnu::format(printf, 2, 3)]] void setStringWithFormat(const char* format, ...);
    const std::string& getString() const { return m_text; }

    void setAnchor(int flags);
    // Has no visible effect, since each line is a label of its own: the label anchor aligns them.
    void setLineAnchor(int flags) { m_format.lineAnchor = flags; }
    void setLabelAnchor(int flags);
    void setLineSpace(float space);
    // A width of 0 or less is ignored.
    virtual void setMaxLineWidth(float width);
    // When lines are dropped, the last one shown ends in "...". Below 1 there is no limit.
    void setMaxLineCount(int count);
    void setStrokeMode(kStrokeMode mode);

    void setColor(engine::Color color) override;
    void setColor(engine::Color color, engine::Color strokeColor);
    // 0xAARRGGBB: without its top byte the label is invisible.
    void setColor(unsigned argb);
    void setStrokeColor(engine::Color color) { setColor(getColor(), color); }
    void setOpacity(std::uint8_t opacity) override;
    void setStrokeOpacity(std::uint8_t opacity);

    float getWidth() const override;
    float getHeight() const override;
    float getLineHeight() const;
    int getLineCount() const { return static_cast<int>(m_lines.size()); }
    // The engine labels in reading order; the stroke copies are their children.
    const std::vector<engine::Label*>& getLabels() const { return m_labels; }
    // As the host measures it in the label's font.
    float stringWidth(const std::string& text) const;

protected:
    struct Stroke {
        kStrokeMode mode;
        engine::Color color;
        float outlineWidth;
    };

    // Replaces all children by the lines of the text.
    void updateLabels();
    // Makes each line through addLine(), and each of its runs of text through addRun().
    virtual void buildLines();
    void addLine(engine::Node* line);
    engine::Label* addRun(const std::string& text, engine::Color color, const Stroke& stroke);
    const Format& format() const { return m_format; }

private:
    using XSprite::init;

    Format m_format;
    std::string m_text;
    // How much higher the font's lines are than the label's; the block is raised by it.
    float m_fontOverhang = 0;
    std::vector<engine::Node*> m_lines;
    std::vector<engine::Label*> m_labels;
};
