#pragma once

#include "anim/AnimationDelegate.h"
#include "screens/shop/PackOfferPopUp.h"

// The fifth plane at half the price, offered once the time-limited pack is over or after a stage.
// Buying it counts as buying that pack.
class DiscountGiftPopUpUI : public PackOfferPopUp, public AnimationDelegate {
public:
    enum Context : int { kContextScreen = 1, kContextResult = 3 };

    static DiscountGiftPopUpUI* createWithAttribute(PopupUIDelegate* opener, int context)
    {
        return engine::make<DiscountGiftPopUpUI>(opener, context);
    }
    bool init(PopupUIDelegate* opener, int context);

    void cycle(float dt) override;
    void animationDidFinish(AnimationElement* animation) override;

private:
    engine::Point stampPosition() const;
    void openAnimCallback() override;
    void animationAttackCallBack();

    UIEvent::Type rewardType() const override;
    void buyCallback() override;
    void closeLogic() override;

    int m_context = kContextScreen;
    AnimationElement* m_stamp = nullptr;
};
