#pragma once

#include "screens/shop/PackOfferPopUp.h"

// The pack with the fifth plane, on sale for a while after the first start. Its countdown rolls in like
// a slot machine and then ticks once a second.
class LimitTimeGiftPopUI : public PackOfferPopUp {
public:
    enum OpenType : int { OPEN_TYPE_NORMAL = 1, OPEN_TYPE_FIGHT_PAUSE_VIEW = 2 };

    static LimitTimeGiftPopUI* createWithAttribute(PopupUIDelegate* opener, int openType = OPEN_TYPE_NORMAL)
    {
        return engine::make<LimitTimeGiftPopUI>(opener, openType);
    }
    bool init(PopupUIDelegate* opener, int openType);

    bool handleEvent(XTouchEvent* event) override;

private:
    void timeScrollAnimation();
    void timeScrollAnimationStopCallFunc();
    void refreshTimeLabel(float dt);

    void buy() override;
    UIEvent::Type rewardType() const override;
    void buyCallback() override;
    void closeLogic() override;

    int m_openType = OPEN_TYPE_NORMAL;
    // The rolling counters at first, then the plain label.
    engine::Node* m_countdown = nullptr;
    bool m_closeOnNextTouch = false;
};
