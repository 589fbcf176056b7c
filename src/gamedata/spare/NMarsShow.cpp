/*
 * Reads how an item is put on show and creates that item on request from the ids and level of the
 * row, so load has to come first.
 */
#include "gamedata/spare/NMarsShow.h"

#include "gamedata/items/NItem.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/XTool.h"

void NMarsShow::load(BinaryReadUtil* reader, int /*version*/)
{
    for (int* field : {&id, &sortId, &itemId, &starId, &level})
        *field = reader->readShort();
    keptByte = reader->readByte();
    for (std::string& text : texts)
        text = reader->readUtf();
    // From "a,b,c" the animation is a and the pictures are b and c.
    if (const auto pieces = XTool::split(reader->readUtf(), ","); pieces.size() >= 2) {
        animName = pieces.front();
        imageNames.assign(pieces.begin() + 1, pieces.end());
    }
    keptShort = reader->readShort();
    keptText = reader->readUtf();
}

NItem* NMarsShow::getShowBagItem() const
{
    return NItem::create(sortId, itemId, starId, level, 0);
}
