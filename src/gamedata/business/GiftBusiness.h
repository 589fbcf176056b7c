#pragma once

#include "engine/core/Object.h"

// The rules of the two limited packs: one is on sale for a while after the player's first start, the
// other's stock falls as the banner announces purchases. Spans are in seconds, stamps in milliseconds.
class GiftBusiness : public engine::Object {
public:
    static constexpr long long LIMIT_TIME_GIFT_TOTAL_TIME = 1171;
    static constexpr long long LIMIT_COUNT_GIFT_TOTAL_TIME = 1800;
    static constexpr int LIMIT_COUNT_GIFT_TOTAL_COUNT = 999;

    static GiftBusiness* create() { return engine::make<GiftBusiness>(); }
    bool init();

    // 0 once the offer is over, and from then on for the rest of the run.
    long long getLimitTimeGiftRemainTime();
    void endTimers();

    int getLimitCountGiftRemainCount() const { return m_remainingStock; }
    void setStopThreshold(int stock) { m_stopThreshold = stock; }
    bool isLimitCountGiftStopReduce() const { return m_stopThreshold >= m_remainingStock; }
    // Returns whether the stock had already stopped, in which case it stays as it is.
    bool reduceLimitCountGiftCount(int count);

    bool isOwnCanBuyGift() const;
    bool isShowDiscountGiftInFightResult() const;

    void setPauseTime(long long stamp) { m_pauseStamp = stamp; }
    void setResumeTime(long long stamp) { m_resumeStamp = stamp; }
    // Folds the span between the two stamps into the time spent in the background.
    void calcWaitTime();

    // Not used by the game.
    long long getLimitCountGiftRemainTime();
    void timmer() {}

private:
    int m_stopThreshold = 0;
    int m_remainingStock = 0;
    long long m_limitCountRemainTime = 1;
    long long m_limitTimeRemainTime = 1;
    long long m_storedLimitCountRemainTime = 0;
    long long m_runStart = 0;
    long long m_firstStart = 0;
    long long m_waitSum = 0;
    long long m_pauseStamp = 0;
    long long m_resumeStamp = 0;
};
