#pragma once

#include "screens/lottery/LotteryDraws.h"
#include "screens/lottery/LotteryView.h"
#include "screens/shop/ShopPopUp.h"

class LotteryBoard;

// The lottery, offered once, when the first stage is first cleared. LotteryDraws has the rules and the views
// show them; this pop-up leads from one view to the next, sells the draws, and hands over to the stage's
// result.
class GS_LotteryPerfectPass : public ShopPopUp, public PopupUIDelegate, public LotteryViewDelegate {
public:
    // Null when there is nothing to draw. Otherwise the lottery counts as offered from here on.
    static GS_LotteryPerfectPass* create(PopupUIDelegate* opener)
    {
        return engine::make<GS_LotteryPerfectPass>(opener);
    }
    bool init(PopupUIDelegate* opener);

    // Each draws at once while that is free, and otherwise asks for the payment.
    void clickTheLotteryBtn();
    void clickTheLotteryFiveBtn();

    void cycle(float dt) override;
    bool handleEvent(XTouchEvent* event) override;
    void close() override;
    void onPopupUIClose() override {}
    void onLotteryCommand(LotteryView* view, LotteryCommand command) override;

private:
    // As the analytics know them.
    enum LeaveChoice { kChoseToContinue = 1, kChoseToLeave = 2, kChoseToClose = 3 };

    void eventCallback(engine::Object* event) override;
    void onPaid(int type);
    void onPopUpAnswered(int type);

    void askForOneDraw();
    void askForFiveDraws();
    void openConfirmation(int type);
    void openLotteryRewardOnce();
    void openLotteryRewardFive();
    void showResult(LotteryView* result);
    void fiveLotteryGetPlaneCallBack();

    void openCloseLayer();
    void answerLeaveLayer(LeaveChoice choice);
    void leave();

    PopupUILayer* frontPopUp() const;
    LotteryView* frontView() const;

    // Shared with a payment that is under way.
    engine::Ref<LotteryDraws> m_draws;
    LotteryBoard* m_board = nullptr;
    LotteryView* m_result = nullptr;
    LotteryView* m_leaveLayer = nullptr;
    // Seconds since the epoch.
    long long m_leaveLayerOpenTime = 0;
    engine::Ref<PopupUILayer> m_confirmPopUp;
    engine::Ref<PopupUILayer> m_planeRewardPopUp;
};
