/*
 * Looks up what a pay point or a gift day holds and records it for the player, in the loaded user
 * data and in the saved settings. Packs add their items and raise a bought flag, the third plane
 * just gets its count set, and a daily gift moves the day counter on. The public grants open a
 * settings batch first, and the helpers save within it.
 */
#include "screens/shop/Goods.h"

#include "engine/io/Settings.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "services/storage/UserDefaultUtil.h"
#include "services/util/DateTimeUtil.h"

using namespace engine;

namespace goods {
namespace {

using Key = IPersistenceConst;

std::vector<ItemInstance> giftItems(int row)
{
    const GiftEntity* gift = HeronData::sharedData()->getGiftData(row);
    // A row without data gives an empty list, so callers need no null check.
    return gift ? gift->giftItems : std::vector<ItemInstance>();
}

void raiseFlag(bool& flag, const char* key)
{
    flag = true;
    UserDefaultUtil::getInstance()->saveData(key, true);
}

void markPackBought(int planeItemId)
{
    // Any id but kItemPlane3 counts as the time-limited pack, so callers must pass the fourth or
    // the fifth plane. Ids count from zero: kItemPlane3 is the fourth.
    if (planeItemId == kItemPlane3)
        raiseFlag(client::user().isBuyLimitCountGift, Key::USER_IS_BUY_LIMIT_COUNT_GIFT);
    else
        raiseFlag(client::user().isBuyLimitTimeGift, Key::USER_IS_BUY_LIMIT_TIME_GIFT);
}

void grantPack(PayPoint payPoint)
{
    const std::vector<ItemInstance> items = soldAt(payPoint);
    client::userBusiness().saveUserItems(items);
    // Or losing the fight that is on would take the pack back. The next fight starts a new record.
    client::fight().buyGift(items);
    markPackBought(payPoint == kPayLimitCountGift ? kItemPlane3 : kItemPlane4);
}

void grantPlane(int itemId)
{
    // Set and not added, so granting a plane twice still leaves one.
    client::user().itemCounts[itemId] = 1;
    client::userBusiness().saveItemCounts({itemId});
}

} // namespace

std::vector<ItemInstance> soldAt(PayPoint payPoint)
{
    switch (payPoint) {
    case kPayLimitTimeGift: return giftItems(kGiftLimitTime);
    case kPayLimitCountGift: return giftItems(kGiftLimitCount);
    case kPayDiscountGift: return giftItems(kGiftDiscount);
    case kPayThirdPlane: return {{kItemPlane2, 1}};
    default: return {};
    }
}

void grant(PayPoint payPoint)
{
    // A named local lives until the function returns and so spans the saves in the helpers. An
    // unnamed temporary would end with its own statement.
    const Settings::Batch oneWrite;
    if (payPoint == kPayThirdPlane)
        grantPlane(kItemPlane2);
    else
        grantPack(payPoint);
}

void grantPackPlane(int itemId)
{
    const Settings::Batch oneWrite;
    grantPlane(itemId);
    markPackBought(itemId);
}

std::vector<ItemInstance> nextDailyGift()
{
    const int taken = client::user().buyDailyGiftDay;
    if (taken < 0 || taken >= kDailyGiftCount)
        return {};
    return giftItems(kGiftFirstDay + taken);
}

void grantDailyGift()
{
    const Settings::Batch oneWrite;
    UserDefaultUtil& store = *UserDefaultUtil::getInstance();
    // The items must be fetched before the counter goes up, or the next day's gift would be
    // granted. With a counter of 0 the row is kGiftFirstDay, and 1 is stored afterwards.
    client::userBusiness().saveUserItems(nextDailyGift());
    store.saveData(Key::USER_BUY_DIALY_GIFT_TOTAL_DAYS, ++client::user().buyDailyGiftDay);
    raiseFlag(client::user().todayIsBuyDailyGift, Key::USER_TODAY_IS_BUY_DAILY_GIFT);
    store.saveData(Key::USER_LAST_BUY_DAILY_GIFT, DateTimeUtil::getCurDateNumber());
}

} // namespace goods
