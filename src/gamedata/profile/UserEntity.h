#pragma once

#include "engine/core/Object.h"
#include "gamedata/profile/ItemIds.h"

#include <map>
#include <vector>

// The player's whole lasting state. Screens and battles change the fields directly and have
// UserBusiness, or UserDefaultUtil under a key of IPersistenceConst, store them.
class UserEntity : public engine::Object {
public:
    static constexpr long long kLowestUserId = 100001;
    static constexpr long long kHighestUserId = 999999;

    static UserEntity* create() { return engine::make<UserEntity>(); }
    bool init() { return true; }

    // 0 for an item that was never held.
    long long count(int itemId) const;
    // 0 for an index that is not a plane's.
    int planeLevel(int planeIndex) const;

    long long userId = 100000;
    // True only during the run that created the profile.
    bool isFirstEnterGame = false;
    std::map<int, long long> itemCounts;
    bool todayIsBuyDailyGift = false;
    bool isBuyLimitTimeGift = false;
    bool isBuyLimitCountGift = false;
    // How many daily gifts have been taken.
    int buyDailyGiftDay = 0;
    bool isLottery = false;
    // The highest unlocked stage index.
    int curActivateMaxStage = 0;
    // yyyymmdd
    int lastLoginDate = 0;
    bool isPlayedCG = false;
    bool isOpenSound = true;
    // The strengthening level of each plane, by plane index.
    std::vector<int> planeLevels;
    bool isFirstDeadInStage4 = false;
    bool isStrengthenGuide = false;
    bool isGamePass = false;
    // Seconds since the epoch.
    long long firstGameDatetime = 0;
};
