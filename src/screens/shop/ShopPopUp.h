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

    bool isTopmost() { return PopupUILayer::handleEvent(nullptr); }
    // Takes the touch whether or not a button does, so that nothing beneath reacts to it.
    bool touchButtons(XTouchEvent* event);

    // Puts the anchor point at the position. Never null, whatever picture is missing.
    XButton* addButton(engine::Node* parent, XButton* button, engine::Point anchor, engine::Point position,
                       int z = 0);
    // Rays that turn for ever.
    static void addGlow(engine::Node* parent, engine::Point position, float scale);

    static constexpr std::uint8_t kPriceOpacity = 178;
    static constexpr const char* kPlainButton = "gameUI/lotteryNew/choujiang_batton_xinranjixv.png";

private:
    engine::Ref<XButtonGroup> m_buttons;
};
