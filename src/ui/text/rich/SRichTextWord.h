#pragma once

#include "engine/nodes/Label.h"
#include "ui/text/rich/NRichTextStyle.h"

// A run of a rich text. In the rim style it draws six faint copies of itself behind it.
class SRichTextWord : public engine::Label {
public:
    static SRichTextWord* create(const std::string& text, const NRichTextStyle& style)
    {
        return engine::make<SRichTextWord>(text, style);
    }
    bool init(const std::string& text, const NRichTextStyle& style);

    // In points; by default it follows the font size.
    void setRimWidth(float width) { m_rimWidth = width; }
    void draw(const engine::Transform& toWorld) override { drawTextImage(toWorld); }
    void drawTextImage(const engine::Transform& toWorld);

private:
    NRichTextStyle m_style;
    float m_rimWidth = 0;
};
