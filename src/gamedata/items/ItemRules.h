#pragma once

#include "gamedata/items/ItemEnums.h"

#include <set>
#include <string>
#include <vector>

class BinaryReadUtil;

// The rows of the item system's rule tables.

// One sort of item.
struct NItemAttr {
    static constexpr const char* kDefaultName = "道具";

    void load(BinaryReadUtil* reader);

    int sortId = 0;
    // The sort's templates are in cfg/item_<fileKey>.xd.
    std::string fileKey;
    std::string name = kDefaultName;
    bool isNotStackable = false;
    bool hasNoSlotLimit = false;
    bool isUsable = false;
    bool isSellable = false;
    bool isUpgradable = false;
    bool isAdvanceable = false;
    int expPercent = 0;
};

// One level of one of the level-up tables.
struct NUpgradeFormula {
    static constexpr int kTableCount = 5;

    // `previous` is the row read before this one, or null.
    void load(BinaryReadUtil* reader, const NUpgradeFormula* previous);

    int table = 0;
    int level = 0;
    int expToNextLevel = 0;
    int expWhenConsumed = 0;
    int moduleUpgradeCoins = 0;
    int salePrice = 0;
    const NUpgradeFormula* previousRow = nullptr;
    // The sum of expToNextLevel over this row and all before it in the file.
    long long totalExp = 0;
};

// What it takes to advance an item of one quality and star.
struct NAdvanceConsume {
    void load(BinaryReadUtil* reader);

    int qualityKey = 0;
    int starKey = 0;
    int quality = 0;
    int upgradeTable = 0;
    int advanceValue = 0;
    int levelNeeded = 0;
    int sameMaterialNeeded = 0;
    int materialLevel = 0;
    std::string specialMaterial;
    int levelAfter = 0;
    int qualityAfter = 0;
    int coins = 0;
    int premiumCoins = 0;
};

// Which items can go into a mix.
struct NItemMixRequire {
    void load(BinaryReadUtil* reader);
    // A negative number stands for any.
    bool matches(int first, int second, int star) const;

    int id = 0;
    std::set<int> firstSet;
    std::set<int> secondSet;
    int starId = 0;
};

// One kind of mixing and its cost.
struct NItemMix {
    void load(BinaryReadUtil* reader);

    kItemMixType type{};
    int costItemCount = 0;
    int cost = 0;
    int costCeiling = 0;
    // Owned by the item store.
    std::vector<const NItemMixRequire*> requirements;
};
