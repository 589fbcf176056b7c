#include "gamedata/business/FightBusiness.h"

#include "gamedata/client/HeronData.h"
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

UserEntity& user()
{
    return *HeronData::sharedData()->userEntity();
}

UserBusiness& userBusiness()
{
    return *HeronData::sharedData()->userBusiness();
}

} // namespace

FightBusiness* FightBusiness::createWithAttribute()
{
    auto* fight = engine::pooled<FightBusiness>();
    return fight->initWithAttribute() ? fight : nullptr;
}

void FightBusiness::initFightData()
{
    resetData();
    unlockedStageAtStart = user().curActivateMaxStage;
    isCleared = isBossKilled = isStarted = hasBought = false;
    boughtLives = boughtBombs = boughtShields = boughtMagnets = boughtCrystals = 0;
    startCrystals = user().count(kItemCrystal);
    startBombs = user().count(kItemBomb);
    startLives = user().count(kItemLife);
    startShields = user().count(kItemShield);
    startMagnets = user().count(kItemMagnet);
}

void FightBusiness::resetData()
{
    score = crystals = kills = deaths = 0;
    unlockedStageAtStart = 0;
    isEnergy = isPreBossDialogueShown = isBossAllowed = false;
}

void FightBusiness::buyShield()
{
    userBusiness().saveUserItems({{kItemShield, kShieldsInPack}});
    boughtShields += kShieldsInPack;
}

void FightBusiness::buyBomb()
{
    userBusiness().saveUserItems({{kItemBomb, kBombsInPack}});
    boughtBombs += kBombsInPack;
}

// Lives and shields are topped up, never lowered: a gift pack may just have raised them.
void FightBusiness::buyHp()
{
    auto& counts = user().itemCounts;
    counts[kItemLife] = std::max<long long>(counts[kItemLife], kHealthPackLives);
    counts[kItemShield] = std::max<long long>(counts[kItemShield], kHealthPackShields);
    counts[kItemBomb] += kHealthPackBombs;
    userBusiness().saveItemCounts({kItemShield, kItemLife, kItemBomb});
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
        default: break;
        }
    }
    hasBought = true;
}

bool FightBusiness::isFirstDeadInStage4()
{
    if (user().isFirstDeadInStage4 || stageIndex != kFourthStage || deaths != 1)
        return false;
    user().isFirstDeadInStage4 = true;
    UserDefaultUtil::getInstance()->saveData(IPersistenceConst::USER_IS_FIRST_DEAD_IN_STAGE4, true);
    return true;
}

bool FightBusiness::isSpecialStage() const
{
    return stageIndex == kSpecialStage && unlockedStageAtStart == kSpecialStage;
}
