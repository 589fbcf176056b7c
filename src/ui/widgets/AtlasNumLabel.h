#pragma once

#include "services/graphics/XSprite.h"

#include <string>
#include <string_view>
#include <vector>

// The glyph strips. Each has the ten digits, a "d" and then a "g" or, for the two gift strips, an "m".
enum kAtlasNumStyle : int {
    kAtlasLotteryValue = 3,
    kAtlasGiftTime = 5,
    kAtlasGiftNumber = 6,
    kAtlasLotteryCount = 8,
    kAtlasRewardValue = 9,
};

// A short text drawn from a strip of glyphs at a fixed advance, for prices, times and counts. It is
// anchored at its centre like any sprite. A character that the strip lacks leaves its place empty.
class AtlasNumLabel : public XSprite {
public:
    // Null for an unknown style or a missing strip.
    static AtlasNumLabel* createWithNumberString(std::string_view text, int style);
    static AtlasNumLabel* createWithNumber(long number, int style);
    // May be called again to show another text.
    bool initWithNumberString(std::string_view text, int style);

    float getLabelHeight() const { return m_stripHeight; }
    // 0 when no glyph shows.
    float getSingleNumWidth() const;
    void setColor(engine::Color color) override;

private:
    std::vector<engine::Sprite*> m_glyphs;
    float m_stripHeight = 0;
};
