/*
 * Reads a pick-up's template and describes it. The base fields come first, and the reads must keep
 * the order of the stored record, since each one starts where the last ended.
 */
#include "gamedata/items/NLootData.h"

#include "services/io/BinaryReadUtil.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

void NLootData::load(BinaryReadUtil* reader, int version)
{
    NItemData::load(reader, version);
    animName = reader->readUtf();
    imageNames = XTool::split(reader->readUtf(), ",");
    keptByte = reader->readByte();
    lootType = reader->readByte();
    value = reader->readInt();
    keptInt = reader->readInt();
}

std::string NLootData::getDescription() const
{
    return NItemData::getDescription() + StringUtil::format("类型：%d，数值：%d。", lootType, value);
}
