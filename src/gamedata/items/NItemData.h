#pragma once

#include "engine/core/Object.h"
#include "gamedata/items/ItemEnums.h"

#include <string>
#include <vector>

class BinaryReadUtil;
class NMarsData;
struct NAdvanceConsume;
struct NItemAttr;
struct NItemMix;
struct NItemMixRequire;
struct NUpgradeFormula;

namespace engine {
struct Color;
}

// The template of one kind of item, with a subclass for each sort, and the store of all templates and
// their rule tables. The game itself only looks up loot; look-ups give null when nothing matches.
class NItemData : public engine::Object {
public:
    using List = std::vector<engine::Ref<NItemData>>;

    // Returns the path of a table without which there would be no loot, or the empty text.
    static std::string loadData();
    // The first template of the item and star whose range of levels holds `level`.
    static NItemData* getItemData(int sort, int item, int star, int level);
    // An empty template of the sort's class; null for a number that is not a sort.
    static NItemData* create(int sort);

    virtual void load(BinaryReadUtil* reader, int version);
    virtual std::string getAmFileName() const { return {}; }
    virtual std::vector<std::string> getImageFileNames() const { return {}; }

    kItemSort sort = kItemSortArmor;
    int itemId = 0;
    int starId = 0;
    std::string name;
    int quality = 0;
    int minLevel = 0;
    int maxLevel = 0;
    std::string description;
    std::string secondDescription;
    std::string iconFile;
    int maxStar = 0;
    int upgradeTable = 0;
    int advanceValue = 0;
    int marsId = 0;

    // Not used by the game.
    static NItemData* getItemData(int sort, int item, int star);
    static const List& getItemDatas(int sort);
    static const std::vector<List>& getItemBaseDatas();
    // Of neighbouring templates of one item and star, only the first.
    static List getItemBaseDataWithoutSame(int sort);
    static NItemData* getEngineRandom();
    static const NItemAttr* getItemAttr(int sort);
    static bool isAccumulativeBySortID(int sort);
    static bool isSellableBySortID(int sort);
    static bool isUsebleBySortID(int sort);
    static bool isUpgradableBySortID(int sort);
    static bool isAdvanceableBySortID(int sort);
    static const NUpgradeFormula* getUpgradeDataWithLv(int table, int level);
    static const NAdvanceConsume* getAdvanceDataWithStar(int quality, int star);
    static int getAdvanceMaxStarByStarID(int quality);
    static const NItemMix* getMixData(kItemMixType type);
    static const NItemMixRequire* getMixRequire(int id);
    static const NItemMixRequire* getMixRequire(int first, int second, int star);
    static std::string getAttributName(int attribute);
    static engine::Color getIconFrameColor(int quality);

    const NUpgradeFormula* getUpgradeData(int level) const
    {
        return getUpgradeDataWithLv(upgradeTable, level);
    }
    const NAdvanceConsume* getAdvanceData() const { return getAdvanceDataWithStar(quality, starId); }
    virtual bool checkBaseData() const { return minLevel <= maxLevel; }
    virtual std::string getDescription() const;
    virtual kAttr getMainAttributeType() const { return kAttrNone; }
    virtual int getMainAttributeValue(int /*level*/) const { return 0; }
    // The score bonus, which is the second main attribute of the sorts that have any.
    virtual float getMainAddsValue(int /*level*/) const { return 0.0f; }
    virtual std::string getMainAttributeName() const { return getAttributName(getMainAttributeType()); }
    virtual std::string getTypeName() const;
    virtual std::string getSkillName() const { return {}; }
    virtual bool isMars() const { return getMarsData() != nullptr; }
    // No table of mars extensions is loaded, so no item has one.
    virtual const NMarsData* getMarsData() const { return nullptr; }
    virtual void setMarsID(int id) { marsId = id; }
    virtual float getMarsAttrActivateRate(int level) const;
    virtual int getWorthExp(int level) const;
    virtual int getWorthMoney(int level) const;
    // What advancing takes: so many items of the same kind, and the special material.
    virtual int getBaseAdvanceConsume() const;
    virtual std::string getSpecialAdvanceConsume() const;

private:
    static std::string loadItemData();
    static void loadItemMix();
};
