/*
 * Keeps the UserEntity and the stored settings in step. Initialising loads at once: a stored user
 * id of 0 leads to a new profile, another id to reading the old one, and the volumes are set last.
 * Later operations change the entity first and then write from it, so the entity is the source of
 * what is stored. The end of a fight also draws on the FightBusiness for the stage played and for
 * the starting and bought stock.
 */
#include "gamedata/profile/UserBusiness.h"

#include "engine/audio/Audio.h"
#include "engine/io/Settings.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/business/IMarqueeConst.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "gamedata/profile/UserEntity.h"
#include "platform/PlayerLogUtil.h"
#include "platform/ZtAbout.h"
#include "platform/ZtMenu.h"
#include "services/storage/UserDefaultUtil.h"
#include "services/util/DateTimeUtil.h"
#include "services/util/FreeFunctions.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

#include <algorithm>
#include <climits>

using namespace engine;

namespace {

using Key = IPersistenceConst;

constexpr int kStartingBombs = 1;
constexpr int kStartingLives = 2;
constexpr int kStartingShields = 1;
// Unlocking this stage ends the limited offers.
constexpr int kFourthStage = 3;
// On this channel the host, not the player, decides whether the game starts with sound.
constexpr int kChannelDecidesSound = 1;
// Leaves room for every sum that is made with a stored count.
constexpr long long kLargestCount = LLONG_MAX / 2;

UserDefaultUtil& store()
{
    return *UserDefaultUtil::getInstance();
}

std::string planeLevelKey(int planeIndex)
{
    return StringUtil::format("userPlaneLevel%d", planeIndex);
}

} // namespace

UserBusiness* UserBusiness::createWithAttribute(UserEntity* entity)
{
    auto* business = pooled<UserBusiness>();
    return business->initWithAttribute(entity) ? business : nullptr;
}

// The entity must be set before loading, which fills it through m_user.
bool UserBusiness::initWithAttribute(UserEntity* entity)
{
    m_user = entity;
    loadUserData();
    return true;
}

void UserBusiness::loadUserData()
{
    // Groups the many saves below, including those of the nested calls, into one write.
    const Settings::Batch oneWrite;
    // A new id is drawn from kLowestUserId upwards, so 0 cannot belong to a created profile.
    if (store().loadLongData(Key::USER_ID_KEY) == 0)
        createProfile();
    else
        loadProfile();
    // Comes last because it reads isOpenSound, which both branches set.
    soundCtrl();
}

void UserBusiness::createProfile()
{
    UserEntity& user = *m_user;
    user.isFirstEnterGame = true;
    user.userId = randomSection(UserEntity::kLowestUserId, UserEntity::kHighestUserId, 0);
    user.lastLoginDate = DateTimeUtil::getCurDateNumber();
    user.firstGameDatetime = XTool::getSysTime();
    user.isPlayedCG = false;
    user.isOpenSound = true;
    user.isLottery = false;
    user.isGamePass = false;
    // Replaces the whole map. Items left out, such as the other planes, have no entry and count as
    // 0.
    user.itemCounts = {{kItemBomb, kStartingBombs},
                       {kItemLife, kStartingLives},
                       {kItemShield, kStartingShields},
                       {kItemMagnet, 0},
                       {kItemCrystal, 0},
                       {kItemPlane0, 1}};
    user.planeLevels.assign(kPlaneCount, 0);

    store().saveData(Key::USER_ID_KEY, user.userId);
    saveFightItems();
    // kItemPlane1 has no entry yet, so its count is stored as 0.
    saveItemCounts({kItemPlane0, kItemPlane1});
    store().saveData(Key::USER_FIRST_GAME_DATETIME, user.firstGameDatetime);
    store().saveData(Key::USER_LAST_LOGIN_DATE, user.lastLoginDate);
    store().saveData(Key::USER_IS_OPEN_SOUND, true);
    store().saveData(Key::LIMIT_COUNT_GIFT_REMAIN_COUNT_KEY, IMarqueeConst::LIMIT_COUNT_GIFT_DEFAULT_COUNT);
    store().saveData(Key::LIMIT_COUNT_GIFT_REMAIN_TIME_KEY, GiftBusiness::LIMIT_COUNT_GIFT_TOTAL_TIME);
    store().saveData(Key::LIMIT_TIME_GIFT_REMAIN_TIME_KEY, GiftBusiness::LIMIT_TIME_GIFT_TOTAL_TIME);
    // The limited offers start at the same moment as the first game.
    store().saveData(Key::LIMIT_GIFT_START_TIME_KEY, user.firstGameDatetime);
    store().saveData(Key::USER_IS_FIRST_DEAD_IN_STAGE4, false);
    store().saveData(Key::USER_IS_STRENGTHEN_GUIDE, false);
    store().saveData(Key::USER_IS_GAME_PASS, false);
    saveAllplaneLevel();

    PlayerLogUtil::getInstance()->submitDeviceInfo();
}

void UserBusiness::loadProfile()
{
    UserEntity& user = *m_user;
    user.userId = store().loadLongData(Key::USER_ID_KEY);
    user.isFirstEnterGame = false;
    user.isPlayedCG = store().loadBoolData(Key::USER_PLAYED_CG_KEY);
    user.isOpenSound = store().loadBoolData(Key::USER_IS_OPEN_SOUND);
    user.isLottery = store().loadBoolData(Key::USER_IS_LOTTERY);
    user.isGamePass = store().loadBoolData(Key::USER_IS_GAME_PASS);
    user.firstGameDatetime = store().loadLongData(Key::USER_FIRST_GAME_DATETIME);

    // Must be read before the save below overwrites it, because the daily rule compares the two
    // dates.
    const int previousLoginDate = store().loadIntData(Key::USER_LAST_LOGIN_DATE);
    user.lastLoginDate = DateTimeUtil::getCurDateNumber();
    store().saveData(Key::USER_LAST_LOGIN_DATE, user.lastLoginDate);

    user.buyDailyGiftDay = std::max(store().loadIntData(Key::USER_BUY_DIALY_GIFT_TOTAL_DAYS), 0);
    user.isBuyLimitCountGift = store().loadBoolData(Key::USER_IS_BUY_LIMIT_COUNT_GIFT);
    user.isBuyLimitTimeGift = store().loadBoolData(Key::USER_IS_BUY_LIMIT_TIME_GIFT);
    // Keeps the stage a valid index: a stored 15 becomes 11 and a stored -1 becomes 0.
    user.curActivateMaxStage =
        std::clamp(store().loadIntData(Key::CUR_ACTIVATE_MAX_STAGE), 0, kLastStageIndex);
    user.isFirstDeadInStage4 = store().loadBoolData(Key::USER_IS_FIRST_DEAD_IN_STAGE4);
    // Needs lastLoginDate and isBuyLimitTimeGift, so it has to follow both.
    applyDailyRule(previousLoginDate);

    for (int item : {kItemBomb, kItemLife, kItemShield, kItemCrystal, kItemMagnet, kItemShard, kItemPlane0,
                     kItemPlane1, kItemPlane2, kItemPlane3, kItemPlane4}) {
        const long long count = store().loadLongData(genPersistenceKeyByPersistenceId(item));
        // Two counts at the limit still add up without overflow, as each is at most half of
        // LLONG_MAX. Negative counts are kept as they are, down to the lower limit.
        user.itemCounts[item] = std::clamp(count, -kLargestCount, kLargestCount);
    }
    loadAllplaneLevel();
    user.isStrengthenGuide = store().loadBoolData(Key::USER_IS_STRENGTHEN_GUIDE);
}

// Decides whether today's gift is still to be had. On the same day the stored flag holds; on a
// later day it is cleared, and the time-limited pack gets its full time again unless it was
// bought. Dates are numbers with the year first and the day last, so a larger number is a later
// day.
void UserBusiness::applyDailyRule(int previousLoginDate)
{
    if (m_user->lastLoginDate == previousLoginDate) {
        m_user->todayIsBuyDailyGift = store().loadBoolData(Key::USER_TODAY_IS_BUY_DAILY_GIFT);
    } else if (m_user->lastLoginDate > previousLoginDate) {
        m_user->todayIsBuyDailyGift = false;
        store().saveData(Key::USER_TODAY_IS_BUY_DAILY_GIFT, false);
        if (!m_user->isBuyLimitTimeGift)
            store().saveData(Key::LIMIT_TIME_GIFT_REMAIN_TIME_KEY, GiftBusiness::LIMIT_TIME_GIFT_TOTAL_TIME);
    }
}

void UserBusiness::soundCtrl()
{
    // The host's answer replaces the player's switch and is stored too, so entity and settings
    // agree.
    if (ZtAbout::getChannelPayType() == kChannelDecidesSound) {
        m_user->isOpenSound = ZtMenu::IsStartGameNeedsMusic();
        store().saveData(Key::USER_IS_OPEN_SOUND, m_user->isOpenSound);
    }
    const float volume = m_user->isOpenSound ? 1.0f : 0.0f;
    Audio::setMusicVolume(volume);
    Audio::setEffectsVolume(volume);
}

// Adds amount times multiplier to each count. An item listed twice is added twice, and one not yet
// held starts from 0.
void UserBusiness::saveUserItems(const std::vector<ItemInstance>& items, int multiplier)
{
    const Settings::Batch oneWrite;
    for (const ItemInstance& item : items) {
        // The cast comes before the product, so that 2000000 * 2000 is worked out as a long long
        // instead of overflowing an int.
        m_user->itemCounts[item.itemId] += static_cast<long long>(item.amount) * multiplier;
        saveItemCounts({item.itemId});
    }
}

void UserBusiness::saveItemCounts(std::initializer_list<int> itemIds)
{
    const Settings::Batch oneWrite;
    // count() gives 0 for an item without an entry and adds none to the map.
    for (int item : itemIds)
        store().saveData(genPersistenceKeyByPersistenceId(item), m_user->count(item));
}

// These are the five items that undoLostFight puts back, so the two lists must stay alike.
void UserBusiness::saveFightItems()
{
    saveItemCounts({kItemBomb, kItemLife, kItemShield, kItemCrystal, kItemMagnet});
}

void UserBusiness::savePlaneLevel(int planeIndex)
{
    store().saveData(planeLevelKey(planeIndex), m_user->planeLevel(planeIndex));
}

void UserBusiness::saveAllplaneLevel()
{
    const Settings::Batch oneWrite;
    for (int plane = 0; plane < kPlaneCount; ++plane)
        savePlaneLevel(plane);
}

void UserBusiness::loadAllplaneLevel()
{
    // Emptied first, so that a repeated load again leaves one level per plane, with the plane's
    // index as position.
    m_user->planeLevels.clear();
    for (int plane = 0; plane < kPlaneCount; ++plane)
        m_user->planeLevels.push_back(
            std::clamp(store().loadIntData(planeLevelKey(plane)), 0, kMaxPlaneLevel));
}

// The indices come out in rising order, which getOwnBestPlaneId relies on.
std::vector<int> UserBusiness::getOwnPlaneVector() const
{
    std::vector<int> planes;
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        if (isOwnPlaneByPlaneId(plane))
            planes.push_back(plane);
    }
    return planes;
}

bool UserBusiness::isOwnPlaneByPlaneId(int planeIndex) const
{
    // The range check matters beyond bad input: planeItem(5) is 25, the shard, so without it
    // holding shards would pass as owning a sixth plane.
    return planeIndex >= 0 && planeIndex < kPlaneCount && m_user->count(planeItem(planeIndex)) > 0;
}

// The best plane is the one with the highest index: owning 0 and 2 gives 2. Without a plane the
// answer is 0.
int UserBusiness::getOwnBestPlaneId() const
{
    const std::vector<int> planes = getOwnPlaneVector();
    return planes.empty() ? 0 : planes.back();
}

void UserBusiness::saveUserData(bool cleared)
{
    const Settings::Batch oneWrite;
    if (!cleared) {
        // A loss ends here: no stage is unlocked and no passed stage is reported.
        undoLostFight();
        return;
    }
    const FightBusiness& fight = client::fight();
    saveFightItems();
    // Only a win on the highest unlocked stage opens another; replaying an earlier one leaves the
    // progress alone.
    if (fight.stageIndex == m_user->curActivateMaxStage)
        unlockNextStage();
    const auto count = [this](int item) { return static_cast<int>(m_user->count(item)); };
    PlayerLogUtil::getInstance()->submitPassStageInfo(fight.stageIndex, count(kItemLife), count(kItemBomb),
                                                      count(kItemShield), fight.planeId,
                                                      m_user->planeLevel(fight.planeId));
}

void UserBusiness::unlockNextStage()
{
    // With stages 0 to 2 unlocked, next is 3, which is kFourthStage. The running timers are then
    // stopped and their stored times set to 0, so that a later start does not read the old
    // remainder.
    const int next = m_user->curActivateMaxStage + 1;
    if (next == kFourthStage) {
        client::gifts().endTimers();
        store().saveData(Key::LIMIT_COUNT_GIFT_REMAIN_TIME_KEY, 0);
        store().saveData(Key::LIMIT_TIME_GIFT_REMAIN_TIME_KEY, 0);
        PlayerLogUtil::getInstance()->submitPassStage4Datetime();
    }
    // On the last stage next is 12 and the minimum keeps 11, so winning it again changes nothing.
    m_user->curActivateMaxStage = std::min(next, kLastStageIndex);
    store().saveData(Key::CUR_ACTIVATE_MAX_STAGE, m_user->curActivateMaxStage);
}

// Works from the counts noted in the fight, not from what was used: 3 bombs at the start and 2
// bought give 5, however many were dropped. Crystals collected during the fight are lost the same
// way. Other items, such as planes and shards, are not touched.
void UserBusiness::undoLostFight()
{
    const FightBusiness& fight = client::fight();
    m_user->itemCounts[kItemBomb] = fight.startBombs + fight.boughtBombs;
    m_user->itemCounts[kItemCrystal] = fight.startCrystals + fight.boughtCrystals;
    m_user->itemCounts[kItemLife] = fight.startLives + fight.boughtLives;
    m_user->itemCounts[kItemMagnet] = fight.startMagnets + fight.boughtMagnets;
    m_user->itemCounts[kItemShield] = fight.startShields + fight.boughtShields;
    saveFightItems();
}

// Stores only what is left of the count-limited pack, which the gift business holds; the item
// counts are not written here.
void UserBusiness::saveUserDataGamePause()
{
    const int stock = client::gifts().getLimitCountGiftRemainCount();
    store().saveData(Key::LIMIT_COUNT_GIFT_REMAIN_COUNT_KEY, stock);
}
