#pragma once

#include "gamedata/items/NItemData.h"

#include <array>

// The templates of armour and weapons, whose values grow with the item's level. The game loads them and
// does not use them; a "kept" field is one that the tables carry and nothing gives a meaning to.

// A value at a template's lowest level, and what each further level adds.
struct LevelValue {
    void load(BinaryReadUtil* reader);
    float after(int levelsGained) const { return base + levelsGained * perLevel; }

    float base = 0.0f;
    float perLevel = 0.0f;
};

class NEquipmentData : public NItemData {
public:
    void load(BinaryReadUtil* reader, int version) override;
    float getMainAddsValue(int level) const override { return getAddScoreBonus(level); }
    std::string getDescription() const override;
    float getAddScoreBonus(int level) const { return scoreBonus.after(level - minLevel); }
    float getAddGoldBonus(int level) const { return goldBonus.after(level - minLevel); }

    std::array<int, 4> keptInts{};
    std::array<std::string, 2> keptTexts;
    LevelValue scoreBonus;
    LevelValue goldBonus;
};

class NArmorData : public NEquipmentData {
public:
    void load(BinaryReadUtil* reader, int version) override;
    kAttr getMainAttributeType() const override { return kAttrHealth; }
    int getMainAttributeValue(int level) const override { return getHealthValue(level); }
    std::string getAmFileName() const override { return animName; }
    std::vector<std::string> getImageFileNames() const override { return imageNames; }
    int getHealthValue(int level) const { return static_cast<int>(health.after(level - minLevel)); }

    LevelValue health;
    std::array<float, 3> keptNumbers{};
    std::vector<int> keptIntList;
    std::vector<std::string> keptTextList;
    std::string animName;
    std::vector<std::string> imageNames;
    std::string keptText;
};

class NWeaponData : public NEquipmentData {
public:
    void load(BinaryReadUtil* reader, int version) override;
    kAttr getMainAttributeType() const override { return kAttrAttack; }
    int getMainAttributeValue(int level) const override { return getAttackValue(level); }
    int getAttackValue(int level) const { return static_cast<int>(attack.after(level - minLevel)); }

    int keptBeforeAttack = 0;
    LevelValue attack;
    int keptAfterAttack = 0;
    std::string keptText;
};
