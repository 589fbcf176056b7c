#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

class Texture;

// The game's one typeface, which stands in for every font name: Noto Sans CJK, found through fontconfig.
// It measures and rasterises UTF-8 text by the same metrics. Sizes are in points; a line is 1.2 sizes high.
class Font {
public:
    enum class Align { Left, Center, Right };

    // False when no font with Chinese characters is installed.
    static bool isAvailable();

    static float lineHeight(float size);
    // The widest line by the height of all lines. An empty text is one line of no width.
    static Size measure(const std::string& text, float size);

    // The text in white, to be tinted when drawn; equal requests share one texture. Null when the text has
    // no width. `align` places the lines of a text that has several.
    static Texture* render(const std::string& text, float size, Align align = Align::Left);
};

} // namespace engine
