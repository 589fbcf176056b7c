#pragma once

#include "services/graphics/XSprite.h"
#include "ui/GuideDelegate.h"
#include "ui/input/KeyCode.h"

class XTouchEvent;

// Base of the panels that the overlay service stacks above the game state. The overlay owns an open
// panel, steps it, offers it input first, and drops it on the frame after it was closed.
class PopPanel : public XSprite, public GuideDelegate {
public:
    void cycle(float dt) override = 0;
    // Each returns whether the panel takes the input.
    virtual bool handleEvent(XTouchEvent* event) = 0;
    virtual bool handleKeyClicked(kKeyCode key) = 0;

    virtual void close() { m_closed = true; }
    virtual bool isClosed() const { return m_closed; }

    // Not used by the game.
    virtual void downloadSuc(long long) {}

private:
    bool m_closed = false;
};
