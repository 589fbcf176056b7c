#pragma once

#include "gamedata/profile/ItemInstance.h"
#include "platform/PayPoint.h"
#include "screens/shop/ShopPopUp.h"
#include "ui/popups/UIEvent.h"

#include <vector>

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

    XButton* m_buyButton = nullptr;
    XButton* m_closeButton = nullptr;

private:
    void eventCallback(engine::Object* event) override;

    Sale m_sale{};
};
