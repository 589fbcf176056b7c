#pragma once

// The ids under which pop-ups stand in the registry. The screens name them, so that the registry needs
// to know no pop-up class.
struct IUIConst {
    enum PopUpUIId : int {
        kPopUpLottery = 0,
        kPopUpLimitTimeGift = 1,
        kPopUpLimitCountGift = 2,
        kPopUpDailyGift = 4,
        kPopUpHangarService = kPopUpDailyGift,
        kPopUpThirdPlane = 6,
        kPopUpDiscountGift = 7,
        kPopUpAccount = 8,
        kPopUpRestartFight = 9,
        kPopUpReward = 10,
        kPopUpLotteryConfirm = 11,
        kPopUpStrengthenConfirm = 12,
        kPopUpTitleService = 25,
    };
};
