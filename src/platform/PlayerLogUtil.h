#pragma once

#include "engine/core/Object.h"

// Reports what the player does to the host's analytics service: numbered events, each with a text of
// values separated by "|". An event that cannot be delivered is lost.
class PlayerLogUtil : public engine::Object {
public:
    enum Gift : int { kGiftLimitCount = 0, kGiftLimitTime = 1, kGiftDiscount = 2 };

    static PlayerLogUtil* getInstance();
    static void destoryInstance();

    void submitClickDefenseButton();
    void submitBuyDailyGift();
    void submitCGSkip();
    void submitPassStageInfo(int stage, int lives, int bombs, int shields, int plane, int planeLevel);
    void submitPassStage4Datetime();
    void submitPayDatetime(int payPoint);
    void submitLotteryTimes(int count);
    void submitLotteryCloseViewWiatTime(int how, int seconds);
    void submitGiftInfo(int gift);
    void submitDeviceInfo();
};
