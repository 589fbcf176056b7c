/*
 * Supplies the common parts of a sale panel: a hidden node with backdrop, board and title, then a
 * close button, a price and the pulse. initBoard() has to run first, since the other board methods
 * use the sprites it creates.
 */
#include "battle/scene/panels/SalePanel.h"

#include "battle/scene/panels/PanelLook.h"
#include "engine/actions/Actions.h"
#include "ui/Layout.h"
#include "ui/text/XLabel.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr float kFrameThickness = 14;
constexpr float kPriceLeft = -50;
constexpr float kPriceDrop = 4;

} // namespace

void SalePanel::initBoard(float height, const char* title)
{
    setVisible(false);
    m_backdrop = panelLook::addBackdrop(this);
    m_board = panelLook::addBoard(this, height);
    // A second copy of the board picture lies over the first with overlay blending. Fading this
    // copy makes the pulse, and the board itself stays opaque.
    m_blink = layout::addSprite(m_board, panelLook::kBoardPicture, m_board->getCenter());
    m_blink->setBlendFuncOverlay();
    layout::addPicture(m_board, title, kAnchorTop,
                       {m_board->getWidth() / 2, m_board->getHeight() - kFrameThickness});
}

Point SalePanel::onBoard(Point inView) const
{
    // With the board at (240, 400) and its centre at (200, 150), the view point (240, 450) becomes
    // (200, 200).
    return inView - m_board->getPosition() + m_board->getCenter();
}

void SalePanel::addCloseButton(Handler onPress)
{
    XButton* button = panelLook::button("gameUI/gameUI/button-close.png");
    const Point position(m_board->getWidth() - button->getWidth(),
                         m_board->getHeight() - button->getHeight());
    addButton(m_board, button, position, std::move(onPress));
}

void SalePanel::addPrice(XButton* buyButton)
{
    layout::add(buyButton, XLabel::create(kPrice, kPriceSize),
                {kPriceLeft, buyButton->getHeight() - kPriceDrop});
}

void SalePanel::setBlinking(bool blinking)
{
    // Stopped first, so that opening twice does not leave two endless fades running on the same
    // sprite.
    m_blink->stopAllActions();
    m_blink->setVisible(blinking);
    if (blinking) {
        m_blink->runAction(
            act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
    }
}
