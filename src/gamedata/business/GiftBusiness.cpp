/*
 * Works out how long the time-limited pack stays on sale, how far the stock of the count-limited
 * pack may fall, and which offers still concern the player. Each remaining time starts at 1 and
 * doubles as a latch: once it is 0 or less, by running out or through endTimers, its getter
 * answers 0 from then on. init has to run first, because it reads the start stamp and the stock
 * from storage.
 */
#include "gamedata/business/GiftBusiness.h"

#include "gamedata/client/Client.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "gamedata/profile/UserEntity.h"
#include "services/storage/UserDefaultUtil.h"
#include "services/util/XTool.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kFirstStageWithDiscount = 3;
// The latest start that can still be counted in milliseconds.
constexpr long long kLatestStart = LLONG_MAX / XTool::kMsPerSecond;

} // namespace

bool GiftBusiness::init()
{
    using Key = IPersistenceConst;
    const UserDefaultUtil& store = *UserDefaultUtil::getInstance();
    m_runStart = XTool::getSysTimeMs();
    // The stored start is in seconds. The clamp keeps the product within long long and turns a
    // negative value into 0.
    m_firstStart = std::clamp(store.loadLongData(Key::LIMIT_GIFT_START_TIME_KEY), 0LL, kLatestStart) *
                   XTool::kMsPerSecond;
    m_storedLimitCountRemainTime = store.loadIntData(Key::LIMIT_COUNT_GIFT_REMAIN_TIME_KEY);
    m_remainingStock = store.loadIntData(Key::LIMIT_COUNT_GIFT_REMAIN_COUNT_KEY);
    return true;
}

long long GiftBusiness::getLimitTimeGiftRemainTime()
{
    const long long now = XTool::getSysTimeMs();
    // The offer's very first millisecond counts: the profile may have been made in it.
    if (now < m_firstStart || m_limitTimeRemainTime <= 0)
        return 0;
    // A start 60,500 ms ago gives 1171 - 60 = 1111. At 1,171,000 ms the result is 0, and the test
    // above then keeps the offer closed even if the clock is set back.
    m_limitTimeRemainTime = LIMIT_TIME_GIFT_TOTAL_TIME - (now - m_firstStart) / XTool::kMsPerSecond;
    return std::max(m_limitTimeRemainTime, 0LL);
}

void GiftBusiness::endTimers()
{
    m_limitCountRemainTime = 0;
    m_limitTimeRemainTime = 0;
}

bool GiftBusiness::reduceLimitCountGiftCount(int count)
{
    // The test precedes the subtraction, so one call may carry the stock past the threshold: with
    // threshold 40, stock 41 and count 3, it falls to 38 and the call returns false; the next
    // returns true.
    const bool hasStopped = isLimitCountGiftStopReduce();
    if (!hasStopped)
        m_remainingStock -= count;
    return hasStopped;
}

bool GiftBusiness::isOwnCanBuyGift() const
{
    const UserEntity& user = client::user();
    return !user.isBuyLimitTimeGift || !user.isBuyLimitCountGift;
}

bool GiftBusiness::isShowDiscountGiftInFightResult() const
{
    const UserEntity& user = client::user();
    return !user.isBuyLimitTimeGift && user.count(kItemPlane4) <= 0 &&
           user.curActivateMaxStage >= kFirstStageWithDiscount;
}

void GiftBusiness::calcWaitTime()
{
    // A pause stamp of 0 means that no pause is open. Otherwise the resume stamp must be set
    // already: 5000 and 8000 add 3000 ms, and clearing both keeps a second call from adding them
    // again.
    if (m_pauseStamp != 0)
        m_waitSum += m_resumeStamp - m_pauseStamp;
    m_pauseStamp = 0;
    m_resumeStamp = 0;
}

long long GiftBusiness::getLimitCountGiftRemainTime()
{
    if (m_limitCountRemainTime <= 0)
        return 0;
    // Background time does not count as played, and the lower bound covers a clock that was set
    // back.
    const long long played = std::max(XTool::getSysTimeMs() - m_runStart - m_waitSum, 0LL);
    m_limitCountRemainTime = m_storedLimitCountRemainTime - played / XTool::kMsPerSecond;
    return std::max(m_limitCountRemainTime, 0LL);
}
