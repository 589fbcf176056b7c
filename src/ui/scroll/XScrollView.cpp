/*
 * Holds the scroll view's set-up, its limits and the reporting of movement. Setters move the
 * container and keep it in range where that is asked for, then activate brings the items, delegate
 * and slider into line. Coming to rest is reported through setState. The view is stepped by the
 * scheduler only while it is enabled.
 */
#include "ui/scroll/XScrollView.h"

#include "services/Common.h"
#include "ui/scroll/XScrollSlider.h"
#include "ui/widgets/Visibility.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSliderFadeOutSeconds = 0.5f;

} // namespace

float XScrollView::Range::clamp(float value) const
{
    // The lower limit is applied last, so it wins where the two cross: limits of 0 and -50 give 0
    // for every value.
    return std::max(low, std::min(value, high));
}

XScrollView* XScrollView::create(Node* container)
{
    return create(container, {0, 0, Common::viewWidth(), Common::viewHeight()});
}

bool XScrollView::init(Node* container, const Rect& display)
{
    if (!XSprite::init())
        return false;
    m_container = container ? container : Node::create();
    addChild(m_container);
    setDisplayRange(display);
    setTouchRange(display);
    setEnable(true);
    return true;
}

XScrollView::~XScrollView()
{
    // The scheduler must not go on updating a view that is gone.
    setEnable(false);
}

void XScrollView::setEnable(bool enabled)
{
    m_enabled = enabled;
    if (enabled)
        Scheduler::instance().scheduleUnheldUpdate(this);
    else
        Scheduler::instance().unscheduleUpdate(this);
}

bool XScrollView::isEnable() const
{
    return m_enabled && isVisibleUpToRoot(this);
}

void XScrollView::setDisplayRange(const Rect& display)
{
    m_display = display;
    setScissorRect(display);
}

void XScrollView::setScrollRange(float left, float right, float bottom, float top)
{
    m_rangeX = {left, right};
    m_rangeY = {bottom, top};
}

void XScrollView::setContentLength(float length)
{
    m_contentLength = length;
    // Content that fits leaves nothing hidden, and both limits coincide. For content of 800 in a
    // window of 480, 320 are hidden: a vertical view with its low limit at 0 may then move up to
    // 320, while a horizontal one with its high limit at 0 may move down to -320.
    const float hiddenLength = std::max(length - getDisplayLength(), 0.0f);
    if (m_vertical)
        m_rangeY.high = m_rangeY.low + hiddenLength;
    else
        m_rangeX.low = m_rangeX.high - hiddenLength;
    if (!m_slider)
        return;
    m_sliderFades = hiddenLength > 0;
    m_slider->setVisible(m_sliderFades);
    adjustScrollSlider();
    setState(kScrollIdle);
}

int XScrollView::getCellIndex() const
{
    // The sign is dropped, since a container may move towards negative positions: -260 with cells
    // of 100 is cell 3. Without a cell size the index is 0.
    return m_cellSize > 0 ? static_cast<int>(std::round(std::abs(scrollPosition() / m_cellSize))) : 0;
}

void XScrollView::setState(kXScrollViewState state)
{
    m_state = state;
    // There is no check for a change of state, so setting idle twice reports twice. Without a
    // delegate the slider is not faded out either.
    if (state != kScrollIdle || !m_delegate)
        return;
    m_delegate->scrollViewDidStopScroll(this);
    adjustScrollSlider();
    fadeSlider(kSliderFadeOutSeconds, 0);
}

void XScrollView::fadeSlider(float seconds, int opacity)
{
    if (m_slider && m_sliderFades && m_slider->isVisible())
        m_slider->fadeTo(seconds, opacity);
}

void XScrollView::activate()
{
    if (m_delegate) {
        // Visibility is settled before the delegate is told, so the callback sees the items as
        // they now stand.
        checkItemsVisible();
        m_delegate->scrollViewDidScroll(this);
    }
    adjustScrollSlider();
}

void XScrollView::setScrollPosition(float position)
{
    if (m_vertical)
        m_container->setPositionY(position);
    else
        m_container->setPositionX(position);
    // Out of range is allowed by default, which is what lets the ends give way.
    if (!m_allowOutOfRange)
        fixScrollPos();
}

void XScrollView::fixScrollPos()
{
    const Point position = m_container->getPosition();
    m_container->setPosition(m_rangeX.clamp(position.x), m_rangeY.clamp(position.y));
}

void XScrollView::checkItemsVisible()
{
    if (!m_hideOutsideItems)
        return;
    const float start = along(m_display.origin());
    const float end = start + getDisplayLength();
    for (Node* child : m_container->getChildren()) {
        auto* item = dynamic_cast<XSprite*>(child);
        if (!item)
            continue;
        const float position = along(item->getToWorldPosition());
        const float length = m_vertical ? item->getHeightWithScale() : item->getWidthWithScale();
        // For a centred anchor this is half the item's length. In a window from 0 to 480, an item
        // of length 100 at 520 starts at 470 and stays visible, while one at 540 starts at 490 and
        // is hidden.
        const float reach = length * along(item->getAnchorPoint());
        item->setVisible(position - reach <= end && position + reach >= start);
    }
}
