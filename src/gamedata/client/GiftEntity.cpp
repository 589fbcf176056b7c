/*
 * Fills a fresh gift pack from one table row, reading the fields in their stored order and
 * dropping item entries that do not parse.
 */
#include "gamedata/client/GiftEntity.h"

#include "services/io/BinaryReadUtil.h"
#include "services/util/StringUtil.h"

void GiftEntity::load(BinaryReadUtil* reader)
{
    giftId = reader->readInt();
    giftValue = reader->readInt();
    giftName = reader->readUtf();
    for (const std::string& entry : StringUtil::split(reader->readUtf(), ";")) {
        if (const auto item = ItemInstance::parse(entry))
            giftItems.push_back(*item);
    }
    giftFloat = reader->readFloat();
}
