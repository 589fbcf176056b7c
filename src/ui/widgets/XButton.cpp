/*
 * Turns touches into button states and shows the image for the state. A touch that begins inside
 * presses the button, and one that ends inside activates it; an activated button ignores touches
 * until its status is set again. Changes of state go through setStatus(), which also restarts the
 * hold timing and raises the caption. cycle() watches for movement on the screen and repeats the
 * action of a held button. The image factories share init(const Images&), while a button made from
 * a rectangle has a touch area and no images.
 */
#include "ui/widgets/XButton.h"

#include "gamedata/client/Client.h"
#include "services/Common.h"
#include "services/sound/NSound.h"
#include "ui/input/XTouchEvent.h"
#include "ui/widgets/ButtonImages.h"
#include "ui/widgets/Visibility.h"

using namespace engine;

XButton* XButton::create(const std::string& path)
{
    return create(XSprite::create(path));
}

XButton* XButton::create(XSprite* image)
{
    return create(buttonImages::same(image));
}

XButton* XButton::create(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    return create(buttonImages::separate(normal, pressed, disabled));
}

XButton* XButton::createWithHighlight(const std::string& path)
{
    return create(buttonImages::highlighted(path));
}

XButton* XButton::createTileButton(const std::string& path, const char* disabled)
{
    return create(buttonImages::dimmedStrip(path, disabled));
}

XButton* XButton::createTileButton(const std::string& path, Node* caption, float pressOffset,
                                   float releaseOffset)
{
    XButton* button = createTileButton(path);
    if (button)
        button->m_caption = {caption, pressOffset, releaseOffset};
    return button;
}

XButton* XButton::create(float x, float y, float width, float height)
{
    return make<XButton>(Rect(x, y, width, height));
}

bool XButton::init()
{
    // Touches outside this area are ignored even over the button; by default it is the whole view.
    m_touchArea = {0, 0, Common::viewWidth(), Common::viewHeight()};
    return XSprite::init();
}

bool XButton::init(const Images& images)
{
    if (!buttonImages::isComplete(images) || !init())
        return false;
    m_backImages.assign(images.begin(), images.end());
    setTouchSize(images.front()->getContentSize());
    updateDisplay();
    return true;
}

bool XButton::init(const Rect& area)
{
    if (!init())
        return false;
    setAnchorPoint(kAnchorBottomLeft);
    setPosition(area.origin());
    setTouchSize(area.size());
    return true;
}

void XButton::setStatus(kButtonStatus status)
{
    // The hold restarts even when the status stays the same, so this must come before the early
    // return.
    m_hold.timer = 0;
    m_hold.interval = m_hold.startInterval;
    if (status == m_status)
        return;
    m_status = status;
    // However the press ends, or the caption would creep downwards with each one that is dropped.
    sinkCaption(false);
    updateDisplay();
}

void XButton::sinkCaption(bool sunk)
{
    // The flag keeps a second call from moving the caption twice.
    if (!m_caption.node || m_caption.sunk == sunk)
        return;
    m_caption.sunk = sunk;
    // The offsets are applied to the current position, so the caption returns to its place when
    // the two are equal: 4 down, then 4 up.
    const float offset = sunk ? -m_caption.pressOffset : m_caption.releaseOffset;
    m_caption.node->setPositionY(m_caption.node->getPositionY() + offset);
}

bool XButton::isEnabled() const
{
    return m_enabled && m_status != kButtonDisabled && m_status != kButtonActivated &&
           isVisibleUpToRoot(this);
}

Rect XButton::getTouchRect() const
{
    // At an anchor of 0.5 a rectangle 100 wide moves 50 to the left; at the bottom left anchor of
    // an area button it stays.
    const Point anchor = getAnchorPoint();
    return m_touchRect.movedBy({-m_touchRect.width * anchor.x, -m_touchRect.height * anchor.y});
}

bool XButton::handleEvent(XTouchEvent* event)
{
    if (!isEnabled() || !m_touchArea.contains(event->getLocation()))
        return false;
    if (!getTouchRect().contains(toNodeSpace(event->getLocation()))) {
        // Sliding off drops the press, so a touch that ends outside does not activate the button.
        setStatus(kButtonNormal);
        return false;
    }
    if (m_status == kButtonNormal && event->getAction() == kTouchBegan) {
        setStatus(kButtonPressed);
        playSound();
        // This must follow setStatus(), which raises the caption whenever the status changes.
        sinkCaption(true);
        return true;
    }
    if (m_status == kButtonPressed && event->getAction() == kTouchEnded) {
        setStatus(kButtonActivated);
        return true;
    }
    // While pressed, the button also claims the moves inside it.
    return m_status == kButtonPressed;
}

void XButton::cycle(float)
{
    if (!isEnabled())
        return;
    // A button that is carried away, as in a list that scrolls, drops its press.
    const Point origin = toWorldSpace({});
    // A frame in which the button has moved never counts towards the hold, since setStatus() sets
    // the timer back.
    if (origin != m_lastWorldOrigin) {
        m_lastWorldOrigin = origin;
        setStatus(kButtonNormal);
    } else if (m_status == kButtonPressed && m_hold.listener) {
        repeatWhileHeld();
    }
}

void XButton::setPosition(Point position)
{
    XSprite::setPosition(position);
    // Noting the new origin here keeps cycle() from taking the button's own placement for a
    // movement.
    m_lastWorldOrigin = toWorldSpace({});
    // Moving a disabled button must not enable it.
    if (m_status != kButtonDisabled)
        setStatus(kButtonNormal);
}

void XButton::playSound()
{
    if (m_soundOn)
        client::sound().playEffect(m_clickSound);
}
