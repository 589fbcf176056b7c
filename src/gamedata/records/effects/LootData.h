#pragma once

#include "gamedata/records/AnimationSource.h"
#include "gamedata/tables/Table.h"

class BinaryReadUtil;

// One drop: a number of like pick-ups. The row names an item template, from which loading copies the looks,
// kind and value; without one, animName stays empty. The row index is the loot id.
struct LootData : Record<LootData>, AnimationSource {
    enum class Kind : signed char {
        Weapon = 0,
        FallingCrystal = 1,
        Energy = 2,
        Shield = 3,
        BouncingCrystal = 4,
        Wingman = 5,
        BossLoot = 6,
        SizedFallingCrystal = 7,
        SizedBouncingCrystal = 8,
        Nothing = 9,
        Bomb = 10,
    };

    void load(BinaryReadUtil* reader, int version);
    bool isCrystal() const
    {
        return lootKind == Kind::FallingCrystal || lootKind == Kind::BouncingCrystal || isSizedCrystal();
    }
    bool isSizedCrystal() const
    {
        return lootKind == Kind::SizedFallingCrystal || lootKind == Kind::SizedBouncingCrystal;
    }

    int lootRowId = 0;
    std::vector<int> itemKey; // sort, item id, star, level
    int lootCount = 0;
    signed char animId = 0;
    Kind lootKind = Kind::Weapon;
    int lootValue = 0;
    int crystalSize = 0; // 0 to 2

private:
    void copyTemplate();
};

// One drop of the shower that ends a stage, in view points from the middle of the top edge, y upward.
struct LootEndData : Record<LootEndData> {
    void load(BinaryReadUtil* reader, int version);

    int rowId = 0;
    int showerGroup = 0;
    int lootId = 0;
    int dropFrame = 0; // a group drops at the frame of its last row
    float dropX = 0;
    float dropY = 0;
    float dropSpeed = 0;
};
