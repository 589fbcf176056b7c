#pragma once

#include "gamedata/items/NItemData.h"

// The template of a pick-up: how it looks and what it gives. Every template of kItemSortLoot is one.
class NLootData : public NItemData {
public:
    void load(BinaryReadUtil* reader, int version) override;
    std::string getAmFileName() const override { return animName; }
    std::vector<std::string> getImageFileNames() const override { return imageNames; }
    std::string getDescription() const override;

    std::string animName;
    std::vector<std::string> imageNames;
    signed char keptByte = 0;
    signed char lootType = 0;
    int value = 0;
    int keptInt = 0;
};
