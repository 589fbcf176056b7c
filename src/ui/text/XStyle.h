#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "ui/text/TextDefaults.h"

#include <string>
#include <string_view>

enum kStyleType : int { kStyleEnd = 0, kStyleColor = 1, kStyleIcon = 2 };

// One tag of XStyledLabel's markup. <c=ff0000,000000,1> sets the text colour, the stroke colour and the
// stroke mode, and what it leaves out is the default here, not the label's. </c> goes back to the style
// before. <i=3> names an icon, which is not drawn.
class XStyle : public engine::Object {
public:
    static constexpr char STYLE_BEGIN_CHAR = '<';
    static constexpr char STYLE_END_CHAR = '>';
    // A tag's first character, in the order of kStyleType.
    static constexpr std::string_view STYLE_FLAGS = "/ci";
    static constexpr engine::Color DEFAULT_FONT_COLOR = engine::kWhite;
    static constexpr engine::Color DEFAULT_STROKE_COLOR = engine::kBlack;
    static constexpr kStrokeMode DEFAULT_STROKE_MODE = kStrokeNone;

    static XStyle* create() { return engine::pooled<XStyle>(); }
    static XStyle* create(kStyleType type, engine::Color fontColor, engine::Color strokeColor,
                          kStrokeMode strokeMode);
    // From the text between the brackets. Null on a syntax error, which is logged.
    static XStyle* create(std::string_view tag) { return engine::make<XStyle>(tag); }
    bool init(std::string_view tag);
    // The kStyleType that the text's first character stands for, or -1.
    static int getFlagID(std::string_view text);

    kStyleType getType() const { return m_type; }
    engine::Color getFontColor() const { return m_fontColor; }
    engine::Color getStrokeColor() const { return m_strokeColor; }
    kStrokeMode getStrokeMode() const { return m_strokeMode; }
    int getIconId() const { return m_iconId; }
    // Both take 0xRRGGBB.
    void setFontColor(unsigned long rgb);
    void setStrokeColor(unsigned long rgb);
    void setStrokeMode(int mode) { m_strokeMode = static_cast<kStrokeMode>(mode); }

private:
    // Each returns what is wrong with the tag, or null.
    const char* parseEnd(const std::string& tag);
    const char* parseColor(const std::string& tag);
    const char* parseIcon(const std::string& tag);

    kStyleType m_type = kStyleColor;
    engine::Color m_fontColor = DEFAULT_FONT_COLOR;
    engine::Color m_strokeColor = DEFAULT_STROKE_COLOR;
    kStrokeMode m_strokeMode = DEFAULT_STROKE_MODE;
    int m_iconId = 0;
};
