/*
 * Loads the item tables into the shared ItemStore and answers lookups from it. loadData runs the
 * whole sequence: sorts, upgrade and advance rules, the templates of each sort, then the mixing
 * tables. It returns the path of the sort file or the loot table if that one was unusable, and an
 * empty text otherwise. Templates are made by sort number, and their virtual load reads the
 * columns of that sort.
 */
#include "gamedata/items/NItemData.h"

#include "engine/io/Files.h"
#include "gamedata/items/ItemKinds.h"
#include "gamedata/items/ItemStore.h"
#include "gamedata/items/NEquipmentData.h"
#include "gamedata/items/NLootData.h"
#include "services/io/BinaryReadUtil.h"
#include "services/io/TableFile.h"
#include "services/util/XTool.h"

using namespace engine;

namespace {

constexpr const char* kSortFile = "cfg/item-cfg_attr.xd";
constexpr const char* kUpgradeFile = "cfg/item-cfg_upgrade.xd";
constexpr const char* kAdvanceFile = "cfg/item-cfg_advance.xd";
constexpr const char* kMixRequireFile = "cfg/item-mix_require.xd";
constexpr const char* kMixFile = "cfg/item-mix_consume.xd";
constexpr int kUsualMaxStar = 5;

// Each row is created in its container and loaded in place. Upgrade rows also need their
// predecessor, so loadData reads them with a loop of its own.
template <class Rows>
bool readRows(const char* path, Rows& rows)
{
    return readTableFile(path, [&](BinaryReadUtil* reader, int) { rows.emplace_back().load(reader); });
}

NItemData* makeTemplate(int sort)
{
    switch (sort) {
    case kItemSortArmor: return pooled<NArmorData>();
    case kItemSortWeapon: return pooled<NWeaponData>();
    case kItemSortProp: return pooled<NPropData>();
    case kItemSortGift: return pooled<NGiftData>();
    case kItemSortExtra: return pooled<NExtraData>();
    case kItemSortWheelEffect: return pooled<NWheelEffectData>();
    case kItemSortDrug: return pooled<NDrugData>();
    case kItemSortExpand: return pooled<NExpandData>();
    case kItemSortLoot: return pooled<NLootData>();
    case kItemSortReady: return pooled<NReadyData>();
    case kItemSortBox: return pooled<NBoxData>();
    case kItemSortMoney: return pooled<NMoneyData>();
    case kItemSortKey: return pooled<NKeyData>();
    case kItemSortMaterial: return pooled<NMaterialData>();
    case kItemSortPilotChip: return pooled<NPilotChip>();
    default: return nullptr;
    }
}

} // namespace

// A template looks up its advance row as it is read, so the rule tables come first.
std::string NItemData::loadData()
{
    ItemStore& store = ItemStore::shared();
    // Emptied first, so that a second load replaces the rows instead of adding to them. Pointers
    // to earlier rule rows do not outlive this.
    store = {};
    // Loot is sort 8, so the file must hold at least nine rows for the loot table to have a name.
    if (!readRows(kSortFile, store.sorts) || std::ssize(store.sorts) <= kItemSortLoot) {
        XTool::logError("NItemAttr 数据读取错误");
        return kSortFile;
    }
    readTableFile(kUpgradeFile, [&](BinaryReadUtil* reader, int) {
        // Must be taken before emplace_back, after which back() would be the new row itself. The
        // deque keeps the address good as more rows are added.
        const NUpgradeFormula* previous = store.upgrades.empty() ? nullptr : &store.upgrades.back();
        store.upgrades.emplace_back().load(reader, previous);
    });
    readRows(kAdvanceFile, store.advances);
    const std::string unusableTable = loadItemData();
    loadItemMix();
    return unusableTable;
}

std::string NItemData::loadItemData()
{
    ItemStore& store = ItemStore::shared();
    std::string unusableTable;
    // The second bound keeps to the sorts that makeTemplate knows, so create has a class for each;
    // further rows of the sort file get no templates.
    for (int sort = 0; sort < std::ssize(store.sorts) && sort < kItemSortCount; ++sort) {
        const std::string path = "cfg/item_" + store.sorts[sort].fileKey + ".xd";
        // Added before the table is read, and kept even if that fails, so that a sort's number
        // stays its index in the store.
        List& templates = store.templates.emplace_back();
        const bool isWhole = readTableFile(path, [&](BinaryReadUtil* reader, int version) {
            templates.emplace_back(create(sort))->load(reader, version);
        });
        // Only the loot table is reported; a failed read for another sort does not change the
        // result.
        if (!isWhole && sort == kItemSortLoot)
            unusableTable = path;
    }
    return unusableTable;
}

void NItemData::loadItemMix()
{
    // Both mixing tables may be absent. Requirements come first because each mix looks them up by
    // id while it loads.
    if (Files::exists(kMixRequireFile))
        readRows(kMixRequireFile, ItemStore::shared().mixRequirements);
    if (Files::exists(kMixFile))
        readRows(kMixFile, ItemStore::shared().mixes);
}

NItemData* NItemData::create(int sort)
{
    NItemData* item = makeTemplate(sort);
    // An unknown sort has no template to mark, and the null goes back to the caller.
    if (item)
        item->sort = static_cast<kItemSort>(sort);
    return item;
}

void NItemData::load(BinaryReadUtil* reader, int /*version*/)
{
    itemId = reader->readShort();
    starId = reader->readShort();
    name = reader->readUtf();
    quality = reader->readByte();
    minLevel = reader->readShort();
    maxLevel = reader->readShort();
    description = reader->readUtf();
    secondDescription = reader->readUtf();
    iconFile = reader->readUtf();

    // Stands for templates without an advance row; the others have it replaced below.
    maxStar = kUsualMaxStar;
    if (const NAdvanceConsume* advance = getAdvanceData()) {
        upgradeTable = advance->upgradeTable;
        advanceValue = advance->advanceValue;
        maxStar = getAdvanceMaxStarByStarID(quality);
    }
}

NItemData* NItemData::getItemData(int sort, int item, int star, int level)
{
    for (NItemData* candidate : getItemDatas(sort)) {
        // Both ends of the level range count. An item may have several templates: with ranges 0 to
        // 9 and 10 to 19, level 10 finds the second. Where ranges overlap, the first in file order
        // wins.
        if (candidate->itemId == item && candidate->starId == star && candidate->minLevel <= level &&
            level <= candidate->maxLevel)
            return candidate;
    }
    return nullptr;
}

const NItemData::List& NItemData::getItemDatas(int sort)
{
    // Static because the method returns a reference, which must outlast the call.
    static const List kNoTemplates;
    const std::vector<List>& templates = ItemStore::shared().templates;
    // A negative sort, one past the loaded lists, or any sort before loading reads as an empty
    // list, so getItemData can loop without a check and end in null.
    return sort >= 0 && sort < std::ssize(templates) ? templates[sort] : kNoTemplates;
}
