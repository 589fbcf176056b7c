/*
 * Draws a scroll bar of any height from one small picture. A single sprite, kept outside the node
 * tree, is cut to one slice after another and visited once for each. Fades run on a hidden child,
 * whose opacity is copied to the sprite at every draw.
 */
#include "ui/scroll/XScrollSlider.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"

#include <algorithm>

using namespace engine;

namespace {

enum Slice { kTopCap, kMiddle, kBottomCap, kSliceCount };

constexpr int kFaderZ = -1;
constexpr int kFaderTag = 100;

} // namespace

bool XScrollSlider::init(const std::string& image)
{
    m_image = XSprite::create(image);
    if (!m_image || !XSprite::init())
        return false;
    m_image->setAnchorPoint(kAnchorTop);
    m_image->setScale(Common::uiScale());
    m_barHeight = m_image->getHeight();
    m_capHeight = m_barHeight / static_cast<int>(kSliceCount);
    m_fader = XSprite::create();
    m_fader->setVisible(false);
    addChild(m_fader, kFaderZ, kFaderTag);
    return true;
}

void XScrollSlider::setHeight(int height)
{
    // With caps of 10, a wanted height of 5 becomes 20, so the caps never overlap.
    m_barHeight = std::max<float>(height, 2 * m_capHeight);
}

void XScrollSlider::fadeTo(float seconds, int opacity)
{
    m_fader->stopAllActions();
    m_fader->runAction(act::fadeTo(seconds, opacity));
}

void XScrollSlider::setScrollSliderOpacity(int opacity)
{
    // A fade still running would overwrite the new opacity.
    m_fader->stopAllActions();
    m_fader->setOpacity(opacity);
}

void XScrollSlider::draw(const Transform& toWorld)
{
    float top = 0;
    const auto drawSlice = [&](int slice, float height) {
        m_image->setTextureRect({0, slice * m_capHeight, m_image->getWidth(), height});
        m_image->setPositionY(top);
        m_image->visit(toWorld);
        top -= height;
    };
    m_image->setOpacity(m_fader->getOpacity());
    drawSlice(kTopCap, m_capHeight);
    // The last middle slice is cut to fit. With caps of 10 and a bar of 45, the 25 between them
    // are drawn as 10, 10 and 5.
    for (float left = m_barHeight - 2 * m_capHeight; left > 0; left -= m_capHeight)
        drawSlice(kMiddle, std::min(left, m_capHeight));
    drawSlice(kBottomCap, m_capHeight);
}
