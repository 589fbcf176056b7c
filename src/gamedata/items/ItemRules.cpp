/*
 * Fills the rows of the rule tables, each load taking its columns in file order. Two kinds of row
 * point at others: an upgrade row at the one before it, and a mix at its requirements, found by id
 * through NItemData. Requirements must therefore be loaded before mixes, and the rows pointed at
 * must keep their addresses.
 */
#include "gamedata/items/ItemRules.h"

#include "gamedata/items/NItemData.h"
#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"

namespace {

std::set<int> readSet(BinaryReadUtil* reader)
{
    const std::vector<int> members = row::ints(reader->readUtf());
    return {members.begin(), members.end()};
}

} // namespace

void NItemAttr::load(BinaryReadUtil* reader)
{
    sortId = reader->readByte();
    fileKey = reader->readUtf();
    // An empty text leaves the default name standing.
    if (const std::string given = reader->readUtf(); !given.empty())
        name = given;
    // The order of this list is the order of the columns, so a flag can't be moved without the
    // table.
    for (bool* flag :
         {&isNotStackable, &hasNoSlotLimit, &isUsable, &isSellable, &isUpgradable, &isAdvanceable})
        *flag = reader->readBool();
    expPercent = reader->readShort();
}

void NUpgradeFormula::load(BinaryReadUtil* reader, const NUpgradeFormula* previous)
{
    table = reader->readByte();
    level = reader->readShort();
    expToNextLevel = reader->readInt();
    expWhenConsumed = reader->readInt();
    moduleUpgradeCoins = reader->readInt();
    salePrice = reader->readInt();
    previousRow = previous;
    // The previous row already holds the sum up to itself, so one addition is enough: rows of 10,
    // 20 and 30 give 10, 30 and 60. The sum does not restart when the table number changes.
    totalExp = (previous ? previous->totalExp : 0) + expToNextLevel;
}

void NAdvanceConsume::load(BinaryReadUtil* reader)
{
    qualityKey = reader->readByte();
    starKey = reader->readShort();
    quality = reader->readByte();
    upgradeTable = reader->readByte();
    advanceValue = reader->readShort();
    levelNeeded = reader->readShort();
    sameMaterialNeeded = reader->readByte();
    materialLevel = reader->readShort();
    specialMaterial = reader->readUtf();
    levelAfter = reader->readShort();
    qualityAfter = reader->readShort();
    coins = reader->readInt();
    premiumCoins = reader->readInt();
}

void NItemMixRequire::load(BinaryReadUtil* reader)
{
    id = reader->readInt();
    firstSet = readSet(reader);
    secondSet = readSet(reader);
    starId = reader->readShort();
}

bool NItemMixRequire::matches(int first, int second, int star) const
{
    // Only the two items can be waived, never the star. With sets {1, 2} and {5} and star 3, (2,
    // -1, 3) matches and (2, 4, 3) does not.
    return star == starId && (first < 0 || firstSet.contains(first)) &&
           (second < 0 || secondSet.contains(second));
}

void NItemMix::load(BinaryReadUtil* reader)
{
    type = static_cast<kItemMixType>(reader->readByte());
    costItemCount = reader->readShort();
    cost = reader->readInt();
    costCeiling = reader->readInt();
    reader->readUtf(); // a designer's note
    for (int id : row::ints(reader->readUtf())) {
        // An id without a requirement row is passed over, so this list can be shorter than the
        // column.
        if (const NItemMixRequire* requirement = NItemData::getMixRequire(id))
            requirements.push_back(requirement);
    }
}
