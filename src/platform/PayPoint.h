#pragma once

// What can be bought. The host's payment service knows the goods and their prices by these numbers.
enum PayPoint : int {
    kPayLimitCountGift = 0,
    kPayLimitTimeGift = 1,
    kPayDiscountGift = 2,
    kPayStrengthen = 3,
    kPayHp = 4,
    kPayShield = 5,
    kPayBomb = 6,
    kPayLotteryOnce = 7,
    kPayLotteryFiveTimes = 8,
    kPayThirdPlane = 9,
    kPayDailyGift = 10,
};
