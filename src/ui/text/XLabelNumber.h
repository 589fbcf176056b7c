#pragma once

#include "services/graphics/XSprite.h"
#include "ui/text/TextDefaults.h"

#include <string>
#include <vector>

// A whole number drawn from a strip of ten digits, for scores and counts. It has no content size: the
// kAlign flags place it around its origin. Changing the number makes no new nodes unless it grows longer.
class XLabelNumber : public XSprite {
public:
    // The gap between digits is in points, and negative to make them overlap.
    static XLabelNumber* create(int number, const std::string& strip, int flags = kAlignTopLeft, int gap = 0)
    {
        return engine::make<XLabelNumber>(number, strip, flags, gap);
    }
    bool init(int number, const std::string& strip, int flags, int gap);

    // A negative number has no digits of its own. Without a strip the number is only stored.
    void setNum(int number);
    int getNum() const { return m_number; }
    // Pads with zeros.
    void setMinDigitCount(int count);
    // Shows from the next setNum() on.
    void setTileTexture(const std::string& strip);
    // The number of cells in the strips that are set from now on.
    void setTotalDigitCount(int count) { m_stripCells = count; }
    void setGap(int gap);
    void setAnchor(int flags);

    float getWidth() const override;
    float getHeight() const override { return m_digitSize.height; }
    void setColor(engine::Color color) override;
    void setOpacity(std::uint8_t opacity) override;
    // Tints the digits until the next setNum(), which gives them the label's own colour again.
    void setLabelNumColor(engine::Color color);
    engine::Color getLabelNumColor() const { return m_numberColor; }

private:
    using XSprite::init;
    void setDigitCount(size_t count);
    void placeDigits();

    int m_number = 0;
    int m_gap = 0;
    int m_flags = kAlignTopLeft;
    int m_minDigitCount = 0;
    int m_stripCells = 10;
    engine::Size m_digitSize;
    engine::Color m_numberColor;
    engine::Ref<engine::Texture> m_strip;
    // Children, the most significant first.
    std::vector<engine::Sprite*> m_digits;
};
