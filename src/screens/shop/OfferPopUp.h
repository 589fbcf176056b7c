#pragma once

#include "platform/PayPoint.h"
#include "platform/ZtPayEvent.h"
#include "screens/shop/ShopPopUp.h"
#include "ui/popups/UIEvent.h"

// A pop-up that sells one thing. The buy button pays; a success, granted by then, opens the reward; the
// reward's OK closes the offer and runs buyCallback. The close button closes it and runs closeLogic.
class OfferPopUp : public ShopPopUp {
public:
    void actionPerformed(XActionEvent* event) override;

protected:
    struct Sale {
        // The name under which the payment's success and the reward's OK arrive.
        const char* seller;
        PayPoint payPoint;
        ZtPayEvent::Type success;
        UIEvent::Type confirmation;
    };

    bool initOffer(PopupUIDelegate* opener, std::uint8_t dimOpacity, const Sale& sale);
    virtual void buy();
    void decline();

    // The type with which the reward is opened.
    virtual UIEvent::Type rewardType() const { return m_sale.confirmation; }
    // Where the game goes once the offer has closed, bought or not.
    virtual void buyCallback() = 0;
    virtual void closeLogic() = 0;

    // Each with its bottom edge at the position: the first by its middle, the second by its left end.
    XButton* addBuyButton(engine::Node* panel, XButton* button, engine::Point position);
    XButton* addCloseButton(engine::Node* panel, XButton* button, engine::Point position);

    static constexpr const char* kCloseButton = "gameUI/lotteryNew/choujiang_batton_guanbi1.png";

private:
    void eventCallback(engine::Object* event) override;

    Sale m_sale{};
    XButton* m_buyButton = nullptr;
};
