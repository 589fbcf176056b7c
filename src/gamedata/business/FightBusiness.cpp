/*
 * Keeps the figures of one fight: the stock of items at its start, what was bought in it, and its
 * results. initFightData has to run before the battle, since it copies the stock from the profile
 * and zeroes the purchase counts that the buy methods then add to. The special-stage test uses the
 * highest stage open at that start, so unlocking a stage during the fight does not change its
 * answer.
 */
#include "gamedata/business/FightBusiness.h"

#include "gamedata/client/Client.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "services/storage/UserDefaultUtil.h"

#include <algorithm>

namespace {

constexpr int kShieldsInPack = 5;
constexpr int kBombsInPack = 5;
constexpr int kHealthPackLives = 2;
constexpr int kHealthPackShields = 1;
constexpr int kHealthPackBombs = 1;
constexpr int kFourthStage = 3;
constexpr int kSpecialStage = 12;

} // namespace

FightBusiness* FightBusiness::createWithAttribute()
{
    auto* fight = engine::pooled<FightBusiness>();
    return fight->initWithAttribute() ? fight : nullptr;
}

void FightBusiness::initFightData()
{
    // This has to come first, because resetData also sets startMaxStage to 0 and the next line
    // fills it.
    resetData();
    startMaxStage = client::user().curActivateMaxStage;
    isCleared = isBossKilled = isStarted = hasBought = false;
    boughtLives = boughtBombs = boughtShields = boughtMagnets = boughtCrystals = 0;
    startCrystals = client::user().count(kItemCrystal);
    startBombs = client::user().count(kItemBomb);
    startLives = client::user().count(kItemLife);
    startShields = client::user().count(kItemShield);
    startMagnets = client::user().count(kItemMagnet);
}

void FightBusiness::resetData()
{
    // The start stock, the purchase counts, hasBought and isCleared stay as they are, so this
    // alone does not make the record ready for a new fight.
    score = crystals = kills = deaths = 0;
    startMaxStage = 0;
    isEnergy = isPreBossDialogueShown = isBossAllowed = false;
}

void FightBusiness::buyShield()
{
    client::userBusiness().saveUserItems({{kItemShield, kShieldsInPack}});
    boughtShields += kShieldsInPack;
}

void FightBusiness::buyBomb()
{
    client::userBusiness().saveUserItems({{kItemBomb, kBombsInPack}});
    boughtBombs += kBombsInPack;
}

// Lives and shields are topped up, never lowered: a gift pack may just have raised them.
void FightBusiness::buyHp()
{
    auto& counts = client::user().itemCounts;
    // With 0 lives, 3 shields and 2 bombs, the pack leaves 2 lives, 3 shields and 3 bombs.
    counts[kItemLife] = std::max<long long>(counts[kItemLife], kHealthPackLives);
    counts[kItemShield] = std::max<long long>(counts[kItemShield], kHealthPackShields);
    counts[kItemBomb] += kHealthPackBombs;
    // The counts were changed directly in the profile, so each of the three has to be named here
    // to be stored.
    client::userBusiness().saveItemCounts({kItemShield, kItemLife, kItemBomb});
    boughtLives += kHealthPackLives;
    boughtBombs += kHealthPackBombs;
    boughtShields += kHealthPackShields;
    hasBought = true;
}

void FightBusiness::buyGift(const std::vector<ItemInstance>& items)
{
    if (isCleared)
        return;
    for (const ItemInstance& item : items) {
        switch (item.itemId) {
        case kItemShield: boughtShields += item.amount; break;
        case kItemCrystal: boughtCrystals += item.amount; break;
        case kItemBomb: boughtBombs += item.amount; break;
        case kItemLife: boughtLives += item.amount; break;
        case kItemMagnet: boughtMagnets += item.amount; break;
        // Items without a counter here are passed over, though the purchase still sets hasBought.
        default: break;
        }
    }
    hasBought = true;
}

bool FightBusiness::isFirstDeadInStage4()
{
    // The death must already be counted, as deaths has to be exactly 1. Stage indexes start at 0,
    // so the fourth stage is 3.
    if (client::user().isFirstDeadInStage4 || stageIndex != kFourthStage || deaths != 1)
        return false;
    // The flag is set both in memory and in the store, so neither a later death in this run nor
    // one after a restart answers true again.
    client::user().isFirstDeadInStage4 = true;
    UserDefaultUtil::getInstance()->saveData(IPersistenceConst::USER_IS_FIRST_DEAD_IN_STAGE4, true);
    return true;
}

bool FightBusiness::isSpecialStage() const
{
    return stageIndex == kSpecialStage && startMaxStage == kSpecialStage;
}
