/*
 * Carries a sale from the press to the way on, steered by the m_sale that initOffer stores.
 * Presses go to buy or decline, while the payment's success and the reward's OK arrive later as
 * events and are matched by type against the sale.
 */
#include "screens/shop/OfferPopUp.h"

#include "platform/PlayerLogUtil.h"
#include "platform/ZtLibSDKUtil.h"
#include "screens/shop/Goods.h"
#include "screens/shop/ShopRoutes.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr int kButtonZ = 2;
constexpr Rect kCloseTouchRect{-30, -40, 70, 80};

} // namespace

bool OfferPopUp::initOffer(PopupUIDelegate* opener, std::uint8_t dimOpacity, const Sale& sale)
{
    if (!initDimmed(opener, dimOpacity))
        return false;
    // Stored before observing, so that no event meets an empty sale.
    m_sale = sale;
    observe(sale.seller);
    return true;
}

XButton* OfferPopUp::addBuyButton(Node* panel, XButton* button, Point position)
{
    m_buyButton = addButton(panel, button, kAnchorBottom, position, kButtonZ);
    return m_buyButton;
}

XButton* OfferPopUp::addCloseButton(Node* panel, XButton* button, Point position)
{
    XButton* added = addButton(panel, button, kAnchorBottomLeft, position, kButtonZ);
    added->setTouchRect(kCloseTouchRect);
    return added;
}

void OfferPopUp::actionPerformed(XActionEvent* event)
{
    // A press is reported a frame after its touch, and a payment's reward may have opened in between.
    if (!isTopmost())
        return;
    if (event->getSource() == m_buyButton)
        buy();
    else
        decline();
}

void OfferPopUp::buy()
{
    // Copied so that the callback holds the pay point and not this object, which may be gone when
    // the payment succeeds.
    const PayPoint payPoint = m_sale.payPoint;
    ZtLibSDKUtil::getInstance()->pay(payPoint, [payPoint] { goods::grant(payPoint); });
}

void OfferPopUp::decline()
{
    close();
    closeLogic();
}

void OfferPopUp::eventCallback(Object* event)
{
    // The offer stays open under the reward and closes on the second event. Successes of another
    // type are ignored.
    if (const auto* paid = dynamic_cast<ZtPayEvent*>(event); paid && paid->getType() == m_sale.success) {
        routes::showReward(rewardType(), goods::soldAt(m_sale.payPoint));
    } else if (const auto* ok = dynamic_cast<UIEvent*>(event); ok && ok->getType() == m_sale.confirmation) {
        close();
        PlayerLogUtil::getInstance()->submitPayDatetime(m_sale.payPoint);
        buyCallback();
    }
}
