#pragma once

#include "services/graphics/XSprite.h"

#include <string>

// The scroll bar of a vertical XScrollView, hanging down from its position. It stretches a picture of
// three equal parts: two caps, and a middle that repeats. The game shows none.
class XScrollSlider : public XSprite {
public:
    // Null when the picture is missing.
    static XScrollSlider* create(const std::string& image) { return engine::make<XScrollSlider>(image); }
    bool init(const std::string& image);

    // Never less than the two caps.
    void setHeight(int height);
    float getHeight() const override { return m_barHeight; }
    void fadeTo(float seconds, int opacity);
    void setScrollSliderOpacity(int opacity);

    void draw(const engine::Transform& toWorld) override;

private:
    using XSprite::init;

    engine::Ref<XSprite> m_image;
    // A child that shows nothing. The bar is drawn at its opacity, so fading it fades the bar.
    XSprite* m_fader = nullptr;
    float m_barHeight = 0;
    float m_capHeight = 0;
};
