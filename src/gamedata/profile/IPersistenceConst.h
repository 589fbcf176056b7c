/*
 * Gives each profile value a fixed text key, shared by the code that saves it and the code that
 * loads it. Changing a text cuts off what players have already stored under it. The names start
 * with letters, so they cannot clash with the decimal keys of item counts.
 */
#pragma once

// The keys of the profile in the stored settings. Item counts are stored under their ids in decimal.
struct IPersistenceConst {
    // UserBusiness takes a stored 0 as "no profile yet" and creates one.
    static constexpr const char* USER_ID_KEY = "userId";
    static constexpr const char* USER_FIRST_GAME_KEY = "isFirstEnterGame";
    static constexpr const char* USER_PLAYED_CG_KEY = "userIsPlayedCG";
    static constexpr const char* USER_LAST_LOGIN_DATE = "userLastLoginDate";
    static constexpr const char* USER_LAST_BUY_DAILY_GIFT = "userLastBuyDailyGift";
    static constexpr const char* USER_TODAY_IS_BUY_DAILY_GIFT = "userTodayIsBuyDailyGift";
    static constexpr const char* USER_IS_BUY_LIMIT_TIME_GIFT = "userIsBuyLimitTimeGift";
    static constexpr const char* USER_IS_BUY_LIMIT_COUNT_GIFT = "userIsBuyLimitCountGift";
    // A stage index counted from 0, clamped to kLastStageIndex on loading.
    static constexpr const char* CUR_ACTIVATE_MAX_STAGE = "curActivateMaxStage";
    // The stored text differs from the constant's name; the text is what finds the saved value.
    static constexpr const char* USER_BUY_DIALY_GIFT_TOTAL_DAYS = "userBuyDailyGiftDay";
    static constexpr const char* LIMIT_GIFT_START_TIME_KEY = "limitGiftStartTime";
    static constexpr const char* LIMIT_COUNT_GIFT_REMAIN_COUNT_KEY = "limitCountGiftRemainCount";
    static constexpr const char* LIMIT_COUNT_GIFT_REMAIN_TIME_KEY = "limitCountGiftRemainTime";
    static constexpr const char* LIMIT_TIME_GIFT_REMAIN_TIME_KEY = "limitTimeGiftRemainTime";
    static constexpr const char* USER_IS_OPEN_SOUND = "userIsOpenSound";
    static constexpr const char* USER_IS_LOTTERY = "userIsLottery";
    static constexpr const char* USER_IS_FIRST_DEAD_IN_STAGE4 = "userIsFirstDeadInStage4";
    static constexpr const char* USER_IS_STRENGTHEN_GUIDE = "userIsStrengthenGuide";
    static constexpr const char* USER_IS_GAME_PASS = "userIsGamePass";
    static constexpr const char* USER_FIRST_GAME_DATETIME = "userFirstGameDatetime";
};
