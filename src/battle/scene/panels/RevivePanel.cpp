/*
 * Fills the sale board with a picture, two buttons and a price, in one of two forms fixed at
 * creation. It starts hidden through initBoard(), and setOpen() then switches visibility, buttons
 * and pulse together.
 */
#include "battle/scene/panels/RevivePanel.h"

#include "battle/scene/panels/PanelLook.h"
#include "ui/Layout.h"
#include "ui/text/XLabel.h"
#include "ui/widgets/XButton.h"

using namespace engine;
using namespace panelLook;

namespace {

constexpr float kBoardHeight = 90;
constexpr float kPictureHeight = 100;
constexpr float kButtonsHeight = -18;

constexpr float kPlainPriceHeight = -20;
constexpr Color kPlainPriceColor{130, 130, 130};
constexpr std::uint8_t kPlainPriceOpacity = 178;

} // namespace

bool RevivePanel::init(bool plain, Handler buy, Handler decline)
{
    initBoard(kBoardHeight, "gameUI/gameUI/jiemian-fuhuo.png");
    layout::addSprite(this, "gameUI/gameUI/jiemian-fuhuo2.png", centered(kPictureHeight));

    XButton* buyButton = yellowButton("gameUI/gameUI/jiemian-zi.png");
    XButton* declineButton = blueButton(plain ? "gameUI/gameUI/jiemian-zi2.png" : kNoCaption);
    addButton(this, buyButton, rightOfPair(buyButton, kButtonsHeight), std::move(buy));
    // Copied, not moved as buy is: the form with a close button hands the same handler on below.
    addButton(this, declineButton, leftOfPair(declineButton, kButtonsHeight), decline);
    if (plain) {
        addPlainPrice(buyButton);
    } else {
        addPrice(buyButton);
        addCloseButton(decline);
    }
    return true;
}

void RevivePanel::addPlainPrice(const XButton* buyButton)
{
    XLabel* price = XLabel::create(kPrice, {.fontSize = kPriceSize, .color = kPlainPriceColor});
    price->setOpacity(kPlainPriceOpacity);
    // The label belongs to the panel, not to the button, so the button's size is added by hand. A
    // button 200 wide and 60 high puts it 100 to the right of and 60 above centered(-20).
    layout::add(this, price,
                centered(kPlainPriceHeight) + Point(buyButton->getWidth() / 2, buyButton->getHeight()));
}

void RevivePanel::setOpen(bool open)
{
    setVisible(open);
    setButtonsOn(open);
    setBlinking(open);
}
