/*
 * Answers questions about item templates and rule tables from the lists held by
 * ItemStore::shared(), which must be filled before a row can be found. Table queries go through
 * firstRow, which hands out a pointer into the store or null, and questions about a sort go
 * through getItemAttr. The methods of a template pass its own quality, star or upgrade table to
 * those static look-ups and turn a null row into 0, the empty text or a default name.
 */
#include "gamedata/items/NItemData.h"

#include "engine/core/Geometry.h"
#include "gamedata/items/ItemStore.h"
#include "gamedata/spare/NMarsData.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

#include <algorithm>

using namespace engine;

namespace {

// The pointer aims at the element inside `rows`, so pass a container that outlives the result and
// is not changed meanwhile. When several rows match, the earliest wins.
template <class Rows, class Predicate>
const typename Rows::value_type* firstRow(const Rows& rows, Predicate matches)
{
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? nullptr : &*found;
}

// The flag arrives as a pointer to member, so one range check serves the different flags. A number
// that is not a sort gives false.
bool sortHas(int sort, bool NItemAttr::*flag)
{
    const NItemAttr* attributes = NItemData::getItemAttr(sort);
    return attributes && attributes->*flag;
}

} // namespace

NItemData* NItemData::getItemData(int sort, int item, int star)
{
    for (NItemData* candidate : getItemDatas(sort)) {
        // Asking again at the candidate's own minLevel keeps this in line with the look-up by
        // level: a candidate of another item or star, or one whose minLevel an earlier template
        // already covers, is passed over.
        if (getItemData(sort, item, star, candidate->minLevel) == candidate)
            return candidate;
    }
    return nullptr;
}

const std::vector<NItemData::List>& NItemData::getItemBaseDatas()
{
    return ItemStore::shared().templates;
}

NItemData::List NItemData::getItemBaseDataWithoutSame(int sort)
{
    // A copy, so that the erase below leaves the store's list alone.
    List templates = getItemDatas(sort);
    const auto isSame = [](NItemData* a, NItemData* b) {
        return a->itemId == b->itemId && a->starId == b->starId;
    };
    // std::unique drops equal neighbours only: items 1, 1, 2, 1 of one star become 1, 2, 1.
    templates.erase(std::unique(templates.begin(), templates.end(), isSame), templates.end());
    return templates;
}

NItemData* NItemData::getEngineRandom()
{
    const List& templates = getItemDatas(kItemSortArmor);
    // With an empty list the upper bound would be -1, so null is returned before the draw.
    return templates.empty() ? nullptr
                             : templates[XTool::getNextRnd(0, static_cast<int>(templates.size()) - 1)].get();
}

const NItemAttr* NItemData::getItemAttr(int sort)
{
    const std::vector<NItemAttr>& sorts = ItemStore::shared().sorts;
    // The sort's number is its index, and the result points into the store.
    return sort >= 0 && sort < std::ssize(sorts) ? &sorts[sort] : nullptr;
}

bool NItemData::isAccumulativeBySortID(int sort)
{
    // The flag says the opposite of the question. Without the first test an unknown sort would
    // pass as stackable, since sortHas gives false for it.
    return getItemAttr(sort) && !sortHas(sort, &NItemAttr::isNotStackable);
}

bool NItemData::isSellableBySortID(int sort)
{
    return sortHas(sort, &NItemAttr::isSellable);
}

bool NItemData::isUsebleBySortID(int sort)
{
    return sortHas(sort, &NItemAttr::isUsable);
}

bool NItemData::isUpgradableBySortID(int sort)
{
    return sortHas(sort, &NItemAttr::isUpgradable);
}

bool NItemData::isAdvanceableBySortID(int sort)
{
    return sortHas(sort, &NItemAttr::isAdvanceable);
}

const NUpgradeFormula* NItemData::getUpgradeDataWithLv(int table, int level)
{
    if (table < 0 || table >= NUpgradeFormula::kTableCount)
        return nullptr;
    return firstRow(ItemStore::shared().upgrades,
                    [&](const NUpgradeFormula& row) { return row.table == table && row.level == level; });
}

const NAdvanceConsume* NItemData::getAdvanceDataWithStar(int quality, int star)
{
    return firstRow(ItemStore::shared().advances, [&](const NAdvanceConsume& row) {
        return row.qualityKey == quality && row.starKey == star;
    });
}

int NItemData::getAdvanceMaxStarByStarID(int quality)
{
    // Stays 0 when the quality has no row.
    int highest = 0;
    for (const NAdvanceConsume& row : ItemStore::shared().advances) {
        if (row.qualityKey == quality)
            highest = std::max(highest, row.starKey);
    }
    return highest;
}

const NItemMix* NItemData::getMixData(kItemMixType type)
{
    return firstRow(ItemStore::shared().mixes, [&](const NItemMix& row) { return row.type == type; });
}

const NItemMixRequire* NItemData::getMixRequire(int id)
{
    return firstRow(ItemStore::shared().mixRequirements,
                    [&](const NItemMixRequire& row) { return row.id == id; });
}

const NItemMixRequire* NItemData::getMixRequire(int first, int second, int star)
{
    return firstRow(ItemStore::shared().mixRequirements,
                    [&](const NItemMixRequire& row) { return row.matches(first, second, star); });
}

std::string NItemData::getAttributName(int attribute)
{
    // The position is the attribute's number, so the order must be kept: 0 gives 攻击 and 15 gives
    // 同步率. Other numbers give the empty text.
    constexpr const char* kNames[] = {"攻击",     "防御",        "生命",        "闪避",
                                      "暴击",     "命中",        "格挡",        "分数加成",
                                      "金币加成", "战机攻击",    "装甲生命",    "副武器攻击",
                                      "僚机攻击", "技       能", "等       级", "同步率"};
    return attribute >= 0 && attribute < std::ssize(kNames) ? kNames[attribute] : "";
}

Color NItemData::getIconFrameColor(int quality)
{
    // Indexed by quality, 0 to 5; a quality outside that range gets white, as quality 1 does.
    constexpr Color kByQuality[] = {{150, 150, 150}, kWhite,        {40, 170, 80},
                                    {255, 100, 35},  {255, 0, 210}, {0, 90, 255}};
    return quality >= 0 && quality < std::ssize(kByQuality) ? kByQuality[quality] : kWhite;
}

std::string NItemData::getDescription() const
{
    return StringUtil::format("道具名称：%s，ID：%d，等级差：%d ~ %d。", name.c_str(), itemId, minLevel,
                              maxLevel);
}

std::string NItemData::getTypeName() const
{
    const NItemAttr* attributes = getItemAttr(sort);
    return attributes ? attributes->name : NItemAttr::kDefaultName;
}

float NItemData::getMarsAttrActivateRate(int level) const
{
    const NMarsData* mars = getMarsData();
    // The rate grows in a straight line from minLevel: with minLevel 10, level 13 gives baseRate +
    // 3 * ratePerLevel.
    return mars ? mars->baseRate + (level - minLevel) * mars->ratePerLevel : 0.0f;
}

int NItemData::getWorthExp(int level) const
{
    const NUpgradeFormula* row = getUpgradeData(level);
    return row ? row->expWhenConsumed : 0;
}

int NItemData::getWorthMoney(int level) const
{
    const NUpgradeFormula* row = getUpgradeData(level);
    return row ? row->salePrice : 0;
}

int NItemData::getBaseAdvanceConsume() const
{
    const NAdvanceConsume* row = getAdvanceData();
    return row ? row->sameMaterialNeeded : 0;
}

std::string NItemData::getSpecialAdvanceConsume() const
{
    const NAdvanceConsume* row = getAdvanceData();
    return row ? row->specialMaterial : "";
}
