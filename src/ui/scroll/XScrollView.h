#pragma once

#include "services/graphics/XSprite.h"

#include <cstdint>
#include <string>
#include <vector>

class XScrollSlider;
class XScrollView;
class XTouchEvent;

enum kXScrollViewState : int {
    kScrollIdle = 0,
    kScrollDragging = 1,
    kScrollInertia = 2,
    kScrollToTarget = 3
};
enum kXScrollViewDirection : int { kScrollHorizontal = 0, kScrollVertical = 1 };

class XScrollViewDelegate {
public:
    virtual ~XScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(XScrollView* view) = 0;
    // Also told of a view that was already at rest, whenever a touch begins on it.
    virtual void scrollViewDidStopScroll(XScrollView* view) = 0;
};

// A clipped window onto a container that the player drags along one axis: it coasts after a fling, gives
// way at its ends and springs back, and can snap to cells. Its owner hands it every touch.
// The display and touch ranges are design points on the screen; the scroll range limits the container's
// position in the view. Times are seconds.
class XScrollView : public XSprite {
public:
    // The container becomes the view's child; null stands for a new, empty one.
    static XScrollView* create(engine::Node* container, const engine::Rect& display)
    {
        return engine::make<XScrollView>(container, display);
    }
    static XScrollView* create(engine::Node* container);
    bool init(engine::Node* container, const engine::Rect& display);
    ~XScrollView() override;

    engine::Node* getContainer() const { return m_container; }
    void setDelegate(XScrollViewDelegate* delegate) { m_delegate = delegate; }
    void setDirection(kXScrollViewDirection direction) { m_vertical = direction == kScrollVertical; }
    void setDisplayRange(const engine::Rect& display);
    float getDisplayLength() const { return m_vertical ? m_display.height : m_display.width; }
    // Where a touch must begin; the zero rectangle is everywhere.
    void setTouchRange(const engine::Rect& range) { m_touchRange = range; }
    // Sets the top or the left limit so that the whole content can be brought into view.
    void setContentLength(float length);
    // Where the limits of an axis cross, the container rests on the left or the bottom one.
    void setScrollRange(float left, float right, float bottom, float top);
    float getScrollRangeLeft() const { return m_rangeX.low; }
    float getScrollRangeRight() const { return m_rangeX.high; }
    float getScrollRangeBottom() const { return m_rangeY.low; }
    float getScrollRangeTop() const { return m_rangeY.high; }
    // Whether the container's sprites are hidden while out of view. Takes a delegate to work.
    void setHideOutsideItems(bool hide) { m_hideOutsideItems = hide; }
    // Of a fling, in points per second.
    void setMaxSpeed(double speed) { m_maxSpeed = speed; }
    // Above 0, the container comes to rest on multiples of it.
    void setCellSize(float size) { m_cellSize = size; }
    int getCellIndex() const;
    void setAllowOutOfRange(bool allow) { m_allowOutOfRange = allow; }

    void setEnable(bool enabled);
    // Enabled, and visible up to the root.
    bool isEnable() const;
    void handleEvent(XTouchEvent* event);
    void update(float dt) override;
    void setState(kXScrollViewState state);
    kXScrollViewState getState() const { return m_state; }
    // Brings the items, the delegate and the slider up to date after the container has moved.
    void activate();
    void fixScrollPos();

    // Not used by the game.
    void setContainerPosition(engine::Point position);
    void performedAnimatedScroll(float position, float seconds);
    void initScrollSlider(const std::string& image, engine::Point position);
    void adjustScrollSlider();
    // These let the visible items slide and fade in one after another, sideways or upwards.
    static void listItemAnimation(const std::vector<XSprite*>& items, float seconds, float fromX, float toX,
                                  std::uint8_t fromOpacity, std::uint8_t toOpacity);
    static void listItemAnimationY(const std::vector<XSprite*>& items, float delayStep, float seconds,
                                   float distance, std::uint8_t fromOpacity);
    void addMaskLayer();

private:
    using XSprite::init;

    struct Range {
        float low = 0;
        float high = 0;

        float clamp(float value) const;
    };
    struct TouchSample {
        engine::Point location;
        std::int64_t timeMs = 0;
    };
    struct Drag {
        bool active = false;
        bool pastThreshold = false;
        float startPosition = 0;
        engine::Point startLocation;
        TouchSample last;
        TouchSample earlier;
    };
    // Positions are along the axis. A glide moves by `step` every frame; inertia slows down from
    // `velocity`, and bounces once it is more than `margin` past a limit.
    struct Motion {
        float target = 0;
        double duration = 0;
        float step = 0;
        float origin = 0;
        double velocity = 0;
        float margin = 0;
        double elapsed = 0;
    };

    float along(engine::Point point) const { return m_vertical ? point.y : point.x; }
    const Range& range() const { return m_vertical ? m_rangeY : m_rangeX; }
    float scrollPosition() const { return along(m_container->getPosition()); }
    void setScrollPosition(float position);
    void checkItemsVisible();
    void fadeSlider(float seconds, int opacity);

    void beginDrag(engine::Point location);
    void continueDrag(engine::Point location);
    void endDrag(engine::Point location);
    float withRubberBand(float position) const;
    float pageAfterDrag() const;
    void fling(engine::Point location);

    void glide(kXScrollViewState state, float target, double frames);
    void stepGlide();
    void stepInertia();
    void bounce();

    engine::Node* m_container = nullptr;
    XScrollViewDelegate* m_delegate = nullptr;
    XScrollSlider* m_slider = nullptr;
    kXScrollViewState m_state = kScrollIdle;
    engine::Rect m_display;
    engine::Rect m_touchRange;
    Range m_rangeX;
    Range m_rangeY;
    float m_contentLength = 0;
    float m_cellSize = -1;
    double m_maxSpeed = 1500;
    bool m_enabled = false;
    bool m_vertical = true;
    bool m_hideOutsideItems = true;
    bool m_allowOutOfRange = true;
    bool m_sliderFades = false;
    Drag m_drag;
    Motion m_motion;
};
