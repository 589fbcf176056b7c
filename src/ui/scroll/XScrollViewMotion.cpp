/*
 * Turns touches into movement of the container and advances that movement at each update. The drag
 * methods do not move the container themselves: they fill m_motion, through glide or fling, and
 * set the state by which update picks stepGlide or stepInertia. A glide takes equal steps, inertia
 * slows down evenly, and bounce turns inertia into a glide back to the limit. Time is counted in
 * animation intervals, not in the dt passed to update.
 */
#include "ui/scroll/XScrollView.h"

#include "services/Common.h"
#include "services/util/XTool.h"
#include "ui/input/XTouchEvent.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kDragThreshold = 20;
// A release this near the last move says little about the speed, so the move before that is taken.
constexpr float kShortestFlingSample = 10;
constexpr double kShortestFlingSeconds = 0.01;
constexpr double kDeceleration = 1000;
constexpr float kLargestOvershoot = 50;
constexpr float kPagingThreshold = 0.5f;
constexpr float kArrivalDistance = 1;
constexpr double kFollowFrames = 5;
constexpr double kSpringFrames = 10;
constexpr double kSnapFrames = 3;
constexpr double kLongestBounceSeconds = 0.5;
constexpr float kSliderFadeInSeconds = 0.05f;
constexpr double kMsPerSecond = 1000;

} // namespace

void XScrollView::handleEvent(XTouchEvent* event)
{
    if (!isEnable())
        return;
    const Point location = event->getLocation();
    const bool began = event->getAction() == kTouchBegan;
    // Decided once, when the touch begins. The moves and the release of a touch that began outside
    // the range are ignored, while a drag that leaves the range goes on.
    if (began)
        m_drag.active = m_touchRange.isZero() || m_touchRange.contains(location);
    if (!m_drag.active)
        return;
    fadeSlider(kSliderFadeInSeconds, kOpaque);
    if (began)
        beginDrag(location);
    else if (event->isRelease())
        endDrag(location);
    else
        continueDrag(location);
}

void XScrollView::beginDrag(Point location)
{
    // Stops a coasting container where it is, before its position is taken as the start of the
    // drag.
    setState(kScrollIdle);
    const TouchSample sample{location, XTool::getSysTimeMs()};
    m_drag = {.active = true,
              .startPosition = scrollPosition(),
              .startLocation = location,
              .last = sample,
              .earlier = sample};
}

void XScrollView::continueDrag(Point location)
{
    // Once the finger has gone 20 points in any direction, the drag stays one even if the finger
    // comes back.
    if (!m_drag.pastThreshold && (location - m_drag.startLocation).length() < kDragThreshold)
        return;
    m_drag.pastThreshold = true;
    if (std::abs(m_drag.last.timeMs - m_drag.earlier.timeMs) >= Common::getAnimationInterval() * kMsPerSecond)
        m_drag.earlier.timeMs = m_drag.last.timeMs;
    m_drag.earlier.location = m_drag.last.location;
    m_drag.last = {location, XTool::getSysTimeMs()};
    // Measured from where the touch began and not from the last move, so easing and rubber band
    // add up no error.
    const float wanted = m_drag.startPosition + along(location - m_drag.startLocation);
    glide(kScrollDragging, withRubberBand(wanted), kFollowFrames);
}

float XScrollView::withRubberBand(float position) const
{
    const float limit = range().clamp(position);
    const float over = position - limit;
    const float viewLength = m_vertical ? Common::viewHeight() : Common::viewWidth();
    // The further past the limit, the smaller the share that counts. In a view of 800, a pull of
    // 200 past the limit shows as 200 * 0.75 = 150.
    return limit + over * std::clamp(1 - std::abs(over) / viewLength, 0.0f, 1.0f);
}

void XScrollView::endDrag(Point location)
{
    m_drag.active = false;
    const float position = scrollPosition();
    // The order matters: a container past its limit springs back first, then one that is off its
    // cell snaps, and only one that needs neither can be flung.
    if (range().clamp(position) != position)
        glide(kScrollToTarget, range().clamp(position), kSpringFrames);
    else if (m_cellSize > 0 && pageAfterDrag() != position)
        glide(kScrollToTarget, pageAfterDrag(), kSnapFrames);
    else if (m_drag.pastThreshold)
        fling(location);
    else
        setState(kScrollIdle);
}

// More than half a cell of dragging turns the page in that direction, and less goes to the nearest
// cell. With cells of 100 and a start at -200, release at -260 gives -300, and release at -240
// returns to -200.
float XScrollView::pageAfterDrag() const
{
    const float draggedCells = (scrollPosition() - m_drag.startPosition) / m_cellSize;
    const double cell = scrollPosition() / m_cellSize;
    if (draggedCells < -kPagingThreshold)
        return std::floor(cell) * m_cellSize;
    if (draggedCells > kPagingThreshold)
        return std::ceil(cell) * m_cellSize;
    return std::round(cell) * m_cellSize;
}

void XScrollView::fling(Point location)
{
    const bool nearLastMove = (location - m_drag.last.location).length() < kShortestFlingSample;
    const TouchSample& reference = nearLastMove ? m_drag.earlier : m_drag.last;
    if (location == m_drag.startLocation && location == reference.location) {
        setState(kScrollIdle);
        return;
    }
    // The lower bound keeps a release in the same millisecond as the sample from dividing by zero.
    const double seconds =
        std::max((XTool::getSysTimeMs() - reference.timeMs) / kMsPerSecond, kShortestFlingSeconds);
    double velocity = std::clamp(along(location - reference.location) / seconds, -m_maxSpeed, m_maxSpeed);
    const float origin = scrollPosition();
    // Stopping distance is the speed squared over twice the deceleration, and the product with the
    // absolute value keeps the sign. A speed of 1000 carries 500 points and takes one second.
    float target = origin + velocity * std::abs(velocity) / (2 * kDeceleration);
    if (m_cellSize > 0) {
        target = std::round(target / m_cellSize) * m_cellSize;
        // The speed is worked back from the rounded target, so that the coast ends right on the
        // cell. From 0 with cells of 150, a target of 500 becomes 450 and the speed about 949.
        velocity = std::copysign(std::sqrt(2 * kDeceleration * std::abs(target - origin)), target - origin);
    }
    // How far past the limit the coast would end. The margin is half of that up to an overshoot of
    // 50, and 50 beyond it: 30 gives 15, and 60 gives 50. A target within the limits gives 0,
    // which rules out a bounce.
    const float over = std::abs(target - range().clamp(target));
    m_motion = {.target = target,
                .duration = std::abs(velocity) / kDeceleration,
                .origin = origin,
                .velocity = velocity,
                .margin = over > kLargestOvershoot ? kLargestOvershoot : over / 2};
    setState(kScrollInertia);
}

void XScrollView::glide(kXScrollViewState state, float target, double frames)
{
    // Fields not named here return to zero, elapsed among them, so each call starts afresh from
    // the current position. A target 50 points away over 5 frames gives steps of 10.
    m_motion = {.target = target,
                .duration = frames * Common::getAnimationInterval(),
                .step = static_cast<float>((target - scrollPosition()) / frames)};
    setState(state);
}

void XScrollView::update(float)
{
    if (m_state == kScrollIdle || !isEnable())
        return;
    if (m_state == kScrollInertia)
        stepInertia();
    else
        stepGlide();
}

void XScrollView::stepGlide()
{
    // The time test also ends a glide that cannot reach its target, such as one held at a limit by
    // setScrollPosition.
    if (m_motion.elapsed >= m_motion.duration ||
        std::abs(m_motion.target - scrollPosition()) < kArrivalDistance) {
        setState(kScrollIdle);
        return;
    }
    m_motion.elapsed += Common::getAnimationInterval();
    setScrollPosition(scrollPosition() + m_motion.step);
    activate();
}

void XScrollView::stepInertia()
{
    m_motion.elapsed += Common::getAnimationInterval();
    const double time = m_motion.elapsed;
    const float over = std::abs(scrollPosition() - range().clamp(scrollPosition()));
    if (time >= m_motion.duration) {
        setScrollPosition(m_motion.target);
        setState(kScrollIdle);
    } else if (m_motion.margin > 0 && over > m_motion.margin) {
        bounce();
    } else {
        // Computed from the origin each time, so rounding does not build up. At a speed of 1000,
        // half a second gives 500 - 125 = 375 points.
        const double distance = std::abs(m_motion.velocity) * time - kDeceleration * time * time / 2;
        setScrollPosition(m_motion.origin + std::copysign(distance, m_motion.velocity));
        activate();
    }
}

void XScrollView::bounce()
{
    // Uses the speed at the start of the coast; the faster the fling, the shorter the return. With
    // a maximum of 1500, a speed of 750 gives 0.25 seconds, or 15 frames at 60 a second. Full
    // speed would give none, hence the lower bound of 10 frames.
    const double seconds = std::abs(1 - std::abs(m_motion.velocity / m_maxSpeed)) * kLongestBounceSeconds;
    // Whole frames, so that the last step ends on the limit and not past it.
    const double frames = std::max(std::round(seconds / Common::getAnimationInterval()), kSpringFrames);
    // Overwrites m_motion, so the speed has to be read before this.
    glide(kScrollToTarget, range().clamp(scrollPosition()), frames);
}
