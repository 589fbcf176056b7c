/*
 * Reads the extra columns of the simple sorts of item and builds their descriptions. Each load
 * calls its base's load first, because the shared columns lead the row and every read takes up
 * where the last one ended. Descriptions are chained the same way: a gift's text is the common
 * part, then the price, then its contents.
 */
#include "gamedata/items/ItemKinds.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/StringUtil.h"

namespace {

// Zeros unless the list has exactly two entries.
std::array<int, 2> readPair(BinaryReadUtil* reader)
{
    // The whole text is taken from the reader before its entries are counted, so a list of the
    // wrong length does not shift the columns after it.
    const std::vector<int> numbers = row::ints(reader->readUtf());
    if (numbers.size() != 2)
        return {};
    return {numbers[0], numbers[1]};
}

} // namespace

void NPricedData::load(BinaryReadUtil* reader, int version)
{
    NItemData::load(reader, version);
    price = reader->readInt();
}

std::string NPricedData::getDescription() const
{
    // The class name in the call picks the base version; without it this virtual method would call
    // itself without end.
    return NItemData::getDescription() + StringUtil::format("价格：%d。", price);
}

void NPropData::load(BinaryReadUtil* reader, int version)
{
    NPricedData::load(reader, version);
    keptInt = reader->readInt();
    keptPair = readPair(reader);
}

void NGiftData::load(BinaryReadUtil* reader, int version)
{
    NPricedData::load(reader, version);
    coinsGained = reader->readInt();
    premiumCoinsGained = reader->readInt();
    itemsGained = reader->readUtf();
}

std::string NGiftData::getDescription() const
{
    return NPricedData::getDescription() + StringUtil::format("金币：%d，钻石：%d，道具：%s。", coinsGained,
                                                              premiumCoinsGained, itemsGained.c_str());
}

void NExtraData::load(BinaryReadUtil* reader, int version)
{
    NPricedData::load(reader, version);
    expWhenConsumed = reader->readInt();
}

void NDrugData::load(BinaryReadUtil* reader, int version)
{
    NPricedData::load(reader, version);
    type = reader->readByte();
    parameter = reader->readInt();
}

std::string NDrugData::getDescription() const
{
    return NPricedData::getDescription() + StringUtil::format("类型：%d，参数：%d。", type, parameter);
}

void NReadyData::load(BinaryReadUtil* reader, int version)
{
    NItemData::load(reader, version);
    keptPair = readPair(reader);
    keptText = reader->readUtf();
}

void NBoxData::load(BinaryReadUtil* reader, int version)
{
    NItemData::load(reader, version);
    // The value is dropped, but its byte must still be taken, or whatever is read next would start
    // one byte early.
    reader->readByte();
}
