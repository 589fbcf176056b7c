#pragma once

#include "screens/shop/ShopPopUp.h"

// Asks before money is spent on lottery draws or on strengthening a plane. Its buy button calls the
// opener, which pays and closes it; its cancel button closes it, and tells the lottery so.
class BuySecondPopUpUi : public ShopPopUp {
public:
    // The type is UIEvent's LOTTERY_ONCE or LOTTERY_FIVE from the lottery, STRENGTHEN from the hangar.
    static BuySecondPopUpUi* createWithAttribute(PopupUIDelegate* opener, int type)
    {
        return engine::make<BuySecondPopUpUi>(opener, type);
    }
    bool init(PopupUIDelegate* opener, int type);

    bool handleEvent(XTouchEvent* event) override { return touchButtons(event); }
    void actionPerformed(XActionEvent* event) override;

private:
    void initLayout();
    void initLotteryLayout();
    void initMainLayout();
    void addTerms(const char* terms, const char* price);
    void buy();
    void cancel();

    int m_type = 0;
    XSprite* m_board = nullptr;
    XButton* m_buyButton = nullptr;
};
