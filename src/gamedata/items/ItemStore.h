#pragma once

#include "gamedata/items/ItemRules.h"
#include "gamedata/items/NItemData.h"

#include <deque>

// The loaded tables behind NItemData's static operations, each in file order. Rows that others point to
// are held in deques, which never move them.
struct ItemStore {
    static ItemStore& shared();

    std::vector<NItemAttr> sorts;
    // By sort.
    std::vector<NItemData::List> templates;
    std::deque<NUpgradeFormula> upgrades;
    std::vector<NAdvanceConsume> advances;
    std::deque<NItemMixRequire> mixRequirements;
    std::vector<NItemMix> mixes;
};
