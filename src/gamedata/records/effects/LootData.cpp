/*
 * Reads the drop rows and fills in each drop's looks, kind and value from the item template that
 * its key names. The template comes from shared game data, so the items, and for sized crystals
 * the client settings, have to be there before these rows load.
 */
#include "gamedata/records/effects/LootData.h"

#include "gamedata/client/HeronData.h"
#include "gamedata/client/NClientInit.h"
#include "gamedata/items/NLootData.h"
#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"

namespace {

// Place of the value in the client's list, tested from the last down: with 1, 5, 10, a 5 gives 1.
// An unlisted value gives 0.
int crystalSizeOf(int value)
{
    const std::vector<int>& values = HeronData::sharedData()->clientInit()->crystalValues;
    if (values.size() != 3)
        return 0;
    return value == values[2] ? 2 : value == values[1] ? 1 : 0;
}

} // namespace

void LootData::load(BinaryReadUtil* reader, int)
{
    lootRowId = reader->readInt();
    itemKey = row::ints(reader->readUtf());
    lootCount = reader->readInt();
    copyTemplate();
}

void LootData::copyTemplate()
{
    if (itemKey.size() != 4)
        return;
    const auto* item = dynamic_cast<const NLootData*>(
        NItemData::getItemData(itemKey[0], itemKey[1], itemKey[2], itemKey[3]));
    if (!item)
        return;

    std::string imageList;
    for (const std::string& image : item->imageNames)
        imageList += (imageList.empty() ? "" : ",") + image;
    setAnimation("item/", item->animName, imageList);
    animId = item->keptByte;
    lootKind = Kind(item->lootType);
    lootValue = item->value;
    // isSizedCrystal reads lootKind, so the kind has to be set first.
    if (isSizedCrystal())
        crystalSize = crystalSizeOf(lootValue);
}

void LootEndData::load(BinaryReadUtil* reader, int)
{
    rowId = reader->readInt();
    showerGroup = reader->readInt();
    lootId = reader->readInt();
    dropFrame = reader->readInt();
    dropX = reader->readFloat();
    dropY = reader->readFloat();
    dropSpeed = reader->readFloat();
}
