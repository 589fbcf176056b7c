#pragma once

#include "ui/text/XStyle.h"

#include <functional>
#include <string>
#include <vector>

// Cutting plain and styled text into lines, apart from any node or font. Lines break at "\n" and between
// any two characters, as Chinese allows. A maximum width of 0 or less wraps nothing.

// The width of a text, in the units of the maximum width.
using TextMeasure = std::function<float(const std::string&)>;

struct StyledRun {
    engine::Ref<XStyle> style;
    std::string text;
};
using StyledLine = std::vector<StyledRun>;

// Line breaks in a row count as one, and the empty text has no line.
std::vector<std::string> breakPlainText(const std::string& text, float maxWidth, const TextMeasure& measure);

// Reads XStyle's tags. Every line break counts, and the empty text is one line without runs.
std::vector<StyledLine> breakStyledText(const std::string& markup, XStyle* defaultStyle, float maxWidth,
                                        const TextMeasure& measure);
