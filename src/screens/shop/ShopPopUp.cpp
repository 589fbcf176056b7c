/*
 * Gives shop pop-ups their common behaviour: a dimmed background, one button group, notifications
 * and the opening animation. initDimmed has to run first, because addButton and the touch handling
 * use the group that it creates. Touches pass from handleEvent to touchButtons, and cleanup cuts
 * the ties to notifications and buttons when the pop-up goes.
 */
#include "screens/shop/ShopPopUp.h"

#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/ColorLayer.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;

namespace {

constexpr int kPanelZ = 1;
constexpr float kOpeningSeconds = 0.1f;
constexpr float kGlowDegreesPerSecond = 45;

} // namespace

bool ShopPopUp::initDimmed(PopupUIDelegate* opener, std::uint8_t dimOpacity)
{
    if (!PopupUILayer::init(opener))
        return false;
    m_buttons = XButtonGroup::create(this);
    addChild(ColorLayer::create({0, 0, 0, dimOpacity}));
    return true;
}

ShopPopUp::~ShopPopUp()
{
    // For a pop-up that goes down with its parent, without a clean-up.
    Notifications::instance().removeObserver(this);
}

void ShopPopUp::cleanup()
{
    PopupUILayer::cleanup();
    Notifications::instance().removeObserver(this);
    // A second press of the same frame must not act for a pop-up that has closed.
    m_buttons->removeAllButton();
}

void ShopPopUp::observe(const char* name)
{
    // The handler holds a bare pointer to the pop-up, so it must be removed before the pop-up
    // dies. Both cleanup and the destructor see to that.
    Notifications::instance().addObserver(this, name, [this](Object* event) { eventCallback(event); });
}

bool ShopPopUp::handleEvent(XTouchEvent* event)
{
    // With another pop-up on top the buttons do not see the touch at all.
    return isTopmost() && touchButtons(event);
}

bool ShopPopUp::touchButtons(XTouchEvent* event)
{
    m_buttons->handleEvent(event);
    // A button may have closed the pop-up during the line above, and then the touch no longer
    // counts as taken.
    return !isClosed();
}

XSprite* ShopPopUp::addPanel(const std::string& picture)
{
    return layout::addSprite(this, picture, Common::viewCenter(), kPanelZ);
}

void ShopPopUp::popOpen(Node* panel)
{
    panel->setScale(0);
    panel->runAction(
        act::sequence({act::scaleTo(kOpeningSeconds, 1), act::call([this] { openAnimCallback(); })}));
}

XButton* ShopPopUp::addButton(Node* parent, XButton* button, Point anchor, Point position, int z)
{
    XButton* added = layout::addButton(parent, m_buttons, button, position, z);
    // Set after the button is added; the position stays the same and from now on means this anchor
    // point.
    added->setAnchorPoint(anchor);
    return added;
}

void ShopPopUp::addGlow(Node* parent, Point position, float scale)
{
    XSprite* glow = layout::addSprite(parent, "gameUI/getReward/huode_image_texiao.png", position);
    glow->setScale(scale);
    // Each round adds 45 degrees in one second, so a full turn takes eight seconds.
    glow->runAction(act::forever(act::rotateBy(1, kGlowDegreesPerSecond)));
}
