#pragma once

// A sort is the position of its row in cfg/item-cfg_attr.xd.
enum kItemSort : int {
    kItemSortArmor,
    kItemSortWeapon,
    kItemSortProp,
    kItemSortGift,
    kItemSortExtra,
    kItemSortWheelEffect,
    kItemSortDrug,
    kItemSortExpand,
    kItemSortLoot,
    kItemSortReady,
    kItemSortBox,
    kItemSortMoney,
    kItemSortKey,
    kItemSortMaterial,
    kItemSortPilotChip,
    kItemSortCount,
};

enum kAttr : int {
    kAttrNone = -1,
    kAttrAttack,
    kAttrDefense,
    kAttrHealth,
    kAttrDodge,
    kAttrCritical,
    kAttrHit,
    kAttrBlock,
    kAttrScoreBonus,
    kAttrGoldBonus,
    kAttrPlaneAttack,
    kAttrArmorHealth,
    kAttrSecondWeaponAttack,
    kAttrWingmanAttack,
    kAttrSkill,
    kAttrLevel,
    kAttrSyncRate,
};

// The kinds of mixing are whatever cfg/item-mix_consume.xd numbers.
enum kItemMixType : int {};
