#pragma once

#include "ui/popups/PopupUILayer.h"

#include <cstdint>
#include <string>

class XButton;
class XButtonGroup;

// What every pop-up of the shop starts from: a dimmed screen and one group of buttons, which takes
// touches while the pop-up is the topmost one. Positions are in design points.
class ShopPopUp : public PopupUILayer {
public:
    ~ShopPopUp() override;

    void cleanup() override;
    void cycle(float dt) override;
    bool handleEvent(XTouchEvent* event) override;

protected:
    bool initDimmed(PopupUIDelegate* opener, std::uint8_t dimOpacity);
    // Hands what is posted under the name to eventCallback, until the pop-up is cleaned up.
    void observe(const char* name);
    virtual void eventCallback(engine::Object*) {}

    // A picture in the middle of the view.
    XSprite* addPanel(const std::string& picture);
    // Grows the panel from nothing, then calls openAnimCallback.
    void popOpen(engine::Node* panel);
    virtual void openAnimCallback() {}

    XButton* addButton(engine::Node* parent, XButton* button, engine::Point anchor, engine::Point position,
                       int z = 0);

private:
    engine::Ref<XButtonGroup> m_buttons;
};
