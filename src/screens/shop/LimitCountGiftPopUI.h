#pragma once

#include "screens/shop/PackOfferPopUp.h"

// The pack with the fourth plane, shown with a stock that falls as the banner announces purchases.
class LimitCountGiftPopUI : public PackOfferPopUp {
public:
    static LimitCountGiftPopUI* createWithAttribute(PopupUIDelegate* opener)
    {
        return engine::make<LimitCountGiftPopUI>(opener);
    }
    bool init(PopupUIDelegate* opener);

private:
    void addEffects();
    void refreshTimeLabel(float dt);

    void buyCallback() override;
    void closeLogic() override;

    engine::Node* m_stockLabel = nullptr;
    engine::Node* m_totalLabel = nullptr;
    int m_shownStock = 0;
};
