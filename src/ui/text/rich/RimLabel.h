#pragma once

#include "engine/gfx/Font.h"
#include "ui/text/rich/FlattenedSprite.h"
#include "ui/text/rich/NRichTextStyle.h"

#include <string>

// One outlined text, shown as a sprite that is 4 points wider and higher than the text.
// The game does not use it.
class RimLabel : public FlattenedSprite {
public:
    // With `dimensions`, the text is aligned in a box of that size, and centred on its height.
    static RimLabel* rimLabelWithString(const std::string& text, const std::string& font, float fontSize,
                                        engine::Color color, engine::Color rimColor, float rimWidth = 2,
                                        engine::Size dimensions = {},
                                        engine::Font::Align align = engine::Font::Align::Center);

    void setRimColor(engine::Color color, engine::Color rimColor);
    void setRimString(const std::string& text);

private:
    void redraw();

    std::string m_text;
    NRichTextStyle m_style;
    float m_rimWidth = 0;
    engine::Size m_dimensions;
    engine::Font::Align m_align = engine::Font::Align::Center;
};
