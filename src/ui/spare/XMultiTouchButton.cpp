/*
 * Builds buttons from pictures, a strip or a bare rectangle and feeds them touches directly from
 * the engine. The button is a listener and gets updates between onEnter and onExit. onTouch wraps
 * each touch it follows in an event for handleEvent, and m_touch holds the finger being followed
 * until its release.
 */
#include "ui/spare/XMultiTouchButton.h"

#include "ui/input/XTouchEvent.h"
#include "ui/widgets/ButtonImages.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -2147483647;

} // namespace

XMultiTouchButton* XMultiTouchButton::create(const std::string& path)
{
    return create(XSprite::create(path));
}

XMultiTouchButton* XMultiTouchButton::create(XSprite* image)
{
    return create(buttonImages::same(image));
}

XMultiTouchButton* XMultiTouchButton::create(const std::string& normal, const std::string& pressed,
                                             const std::string& disabled)
{
    return create(buttonImages::separate(normal, pressed, disabled));
}

XMultiTouchButton* XMultiTouchButton::createTileButton(const std::string& path, const char* disabled)
{
    return create(buttonImages::dimmedStrip(path, disabled));
}

XMultiTouchButton* XMultiTouchButton::create(float x, float y, float width, float height)
{
    return make<XMultiTouchButton>(Rect(x, y, width, height));
}

XMultiTouchButton::~XMultiTouchButton()
{
    // Covers a button destroyed without onExit, as the input must not keep a pointer to it.
    Input::instance().removeListener(this);
}

void XMultiTouchButton::onEnter()
{
    XButton::onEnter();
    Input::instance().addListener(this, kTouchPriority);
    scheduleUpdate();
}

void XMultiTouchButton::onExit()
{
    Input::instance().removeListener(this);
    unscheduleUpdate();
    // The end of this touch will not be heard any more, so it is forgotten here.
    m_touch = nullptr;
    XButton::onExit();
}

bool XMultiTouchButton::onTouch(Touch* touch, TouchPhase phase)
{
    XTouchEvent* event = XTouchEvent::create(touch, phase);
    if (phase == TouchPhase::Began) {
        if (handleEvent(event))
            m_touch = touch;
        // A refused touch was not stored, so the comparison turns it down.
        return touch == m_touch;
    }
    if (touch != m_touch)
        return false;
    handleEvent(event);
    if (event->isRelease())
        m_touch = nullptr;
    return true;
}
