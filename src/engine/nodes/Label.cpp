/*
 * Turns a text into a texture through Font and shows all of it. New text and new alignment both
 * end in show(), which renders again.
 */
#include "engine/nodes/Label.h"

namespace engine {

bool Label::init(const std::string& text, const std::string&, float fontSize)
{
    m_fontSize = fontSize;
    setString(text);
    return true;
}

void Label::setString(const std::string& text)
{
    m_text = text;
    show(m_text);
}

void Label::setAlignment(Font::Align align)
{
    m_align = align;
    // Goes through the virtual setString(), so an override also sees the change.
    setString(m_text);
}

void Label::show(const std::string& text)
{
    Texture* texture = Font::render(text, m_fontSize, m_align);
    setTexture(texture);
    setTextureRect(texture ? texture->getBounds() : Rect());
}

} // namespace engine
