#pragma once

#include "engine/core/Geometry.h"
#include "ui/text/TextDefaults.h"

#include <string>

// How one piece of a rich text looks: plain, coloured or outlined text, or a picture.
struct NRichTextStyle {
    enum Type { TYPE_STYLE_DEFAULT = 0, TYPE_STYLE_COLOR = 1, TYPE_STYLE_RIM = 2, TYPE_STYLE_IMG = 3 };

    // Whether texts of the two styles can be drawn as one. Pictures never can.
    static bool isEqualToStyle(const NRichTextStyle& a, const NRichTextStyle& b)
    {
        return a.type == b.type && a.type != TYPE_STYLE_IMG && a.fontSize == b.fontSize &&
               a.fontName == b.fontName && a.color == b.color &&
               (a.type != TYPE_STYLE_RIM || a.rimColor == b.rimColor);
    }

    Type type = TYPE_STYLE_DEFAULT;
    engine::Color color = engine::kWhite;
    engine::Color rimColor = engine::kBlack;
    int fontSize = 16;
    std::string fontName = kDefaultFontName;
};

// A run of text in one style, or a picture, whose content is its path.
struct NRichTextElement {
    bool isPicture() const { return style.type == NRichTextStyle::TYPE_STYLE_IMG; }

    NRichTextStyle style;
    std::string content;
};
