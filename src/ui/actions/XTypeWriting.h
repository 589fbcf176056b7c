#pragma once

#include "engine/actions/Action.h"

#include <string>

// Reveals a text on an XLabel character by character. On an XStyledLabel only the visible characters
// count, and a tag is never shown in part.
class XTypeWriting : public engine::Action {
public:
    static XTypeWriting* create(float seconds, std::string text)
    {
        return engine::pooled<XTypeWriting>(seconds, std::move(text));
    }
    XTypeWriting(float seconds, std::string text) : Action(seconds), m_text(std::move(text)) {}

    void update(float fraction) override;

private:
    void start() override;
    // Shows the shortest beginning of the text that has so many visible characters.
    void setXStyledLabelString(int count);

    std::string m_text;
    bool m_styled = false;
    int m_characterCount = 0;
    int m_shownCount = 0;
};
