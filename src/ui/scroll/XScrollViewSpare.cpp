/*
 * Moves the scrolled container, keeps a slider picture in step with it and runs entrance
 * animations on list items. The slider's height and place are worked out afresh from the display
 * rectangle, the content length, the vertical range and the scroll position, with nothing
 * remembered between calls. The item animations leave the scroll state alone: they put each
 * visible sprite into its start state and give it an action that brings it to its end state.
 */
#include "ui/scroll/XScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "services/Common.h"
#include "ui/scroll/XScrollSlider.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSliderZ = 2;
constexpr int kMaskZ = 100;
constexpr Color kMaskColor{255, 255, 255, 50};
constexpr float kItemDelaySeconds = 0.03f;
constexpr float kItemHeadStartSeconds = 0.02f;
constexpr float kShortestItemSeconds = 0.01f;

std::vector<XSprite*> visibleOnes(std::vector<XSprite*> items)
{
    std::erase_if(items, [](const XSprite* item) { return !item || !item->isVisible(); });
    return items;
}

void slideIn(XSprite* item, float delay, float seconds, Point to, std::uint8_t toOpacity)
{
    // The item stays as it is during the delay, so the caller has to set its start position and
    // opacity first. The move and the fade then run together.
    item->runAction(act::sequence(
        {act::delay(delay), act::parallel({act::moveTo(seconds, to), act::fadeTo(seconds, toOpacity)})}));
}

} // namespace

void XScrollView::setContainerPosition(Point position)
{
    m_container->setPosition(position);
    fixScrollPos();
    activate();
}

void XScrollView::performedAnimatedScroll(float position, float seconds)
{
    // The time becomes a whole number of frames, and at least 1, so a duration of 0 still arrives.
    // Half a second at 60 frames per second gives 30.
    glide(kScrollToTarget, range().clamp(position), std::max(std::round(seconds * Common::getFps()), 1.0f));
}

void XScrollView::initScrollSlider(const std::string& image, Point position)
{
    removeChild(m_slider);
    m_slider = XScrollSlider::create(image);
    if (!m_slider)
        return;
    m_slider->setPosition(position);
    m_slider->setScrollSliderOpacity(0);
    addChild(m_slider, kSliderZ);
    adjustScrollSlider();
}

void XScrollView::adjustScrollSlider()
{
    if (!m_slider || !m_slider->isVisible() || !m_vertical || m_contentLength <= 0)
        return;
    // The slider takes the same share of the display as the display takes of the content: a
    // display of 400 over a content of 1600 gives 100.
    const int length = static_cast<int>(m_display.height * m_display.height / m_contentLength);
    const float travel = m_contentLength - m_display.height;
    const float position = scrollPosition();
    const float offset = std::abs(position - m_rangeY.low);
    if (position > m_rangeY.high) {
        // Past the high end, the slider shrinks by the overshoot and its lower end stays on the
        // display's lower edge. With a travel of 1200, an offset of 1250 takes 50 off the length.
        m_slider->setHeight(static_cast<int>(length - std::abs(offset - travel)));
        m_slider->setPositionY(m_display.y + m_slider->getHeight());
    } else if (position < m_rangeY.low) {
        m_slider->setHeight(static_cast<int>(length - offset));
        m_slider->setPositionY(m_display.maxY());
    } else {
        // Content exactly as long as the display has no travel and must not be divided by.
        // Otherwise an offset of 600 in a travel of 1200, with 300 of free height, drops the
        // slider by 150.
        const float drop = travel == 0 ? 0 : std::abs(offset * (m_display.height - length) / travel);
        m_slider->setHeight(length);
        m_slider->setPositionY(m_display.maxY() - drop);
    }
}

void XScrollView::listItemAnimation(const std::vector<XSprite*>& items, float seconds, float fromX, float toX,
                                    std::uint8_t fromOpacity, std::uint8_t toOpacity)
{
    // Null and hidden items go first, so that they leave no pauses in the staggered start.
    const std::vector<XSprite*> visible = visibleOnes(items);
    for (size_t i = 0; i < visible.size(); ++i) {
        XSprite* item = visible[i];
        float itemSeconds = seconds;
        float startX = fromX;
        if (fromX > toX && seconds > 0) {
            // Earlier items get less time and a nearer start, which keeps the speed equal. With 5
            // items, 0.3 seconds and a way from 300 to 0, the first takes 0.2 seconds from 200.
            itemSeconds =
                std::max(seconds - (visible.size() - i) * kItemHeadStartSeconds, kShortestItemSeconds);
            startX = toX + (fromX - toX) / seconds * itemSeconds;
        }
        item->setPositionX(startX);
        item->setOpacity(fromOpacity);
        slideIn(item, i * kItemDelaySeconds, itemSeconds, {toX, item->getPositionY()}, toOpacity);
    }
}

void XScrollView::listItemAnimationY(const std::vector<XSprite*>& items, float delayStep, float seconds,
                                     float distance, std::uint8_t fromOpacity)
{
    int index = 0;
    for (XSprite* item : visibleOnes(items)) {
        const Point home = item->getPosition();
        item->setPositionY(home.y - distance);
        item->setOpacity(fromOpacity);
        slideIn(item, index++ * delayStep, seconds, home, kOpaque);
    }
}

void XScrollView::addMaskLayer()
{
    addChild(ColorLayer::create(kMaskColor, getContentSize().width, getContentSize().height), kMaskZ);
}
