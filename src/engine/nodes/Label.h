#pragma once

#include "engine/gfx/Font.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace engine {

// A sprite that shows a text in its colour; its content size is what Font::measure() answers, and zero for
// an empty text. Labels of one text and size share a texture, so the copies of an outline draw in one call.
class Label : public Sprite {
public:
    // Every font name stands for the one typeface, see Font.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize)
    {
        return make<Label>(text, fontName, fontSize);
    }
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    float getFontSize() const { return m_fontSize; }
    // Places the lines of a text that has several.
    void setAlignment(Font::Align align);

protected:
    // Shows a text without making it the label's string.
    void show(const std::string& text);

private:
    using Sprite::init;

    std::string m_text;
    float m_fontSize = 0;
    Font::Align m_align = Font::Align::Left;
};

} // namespace engine
