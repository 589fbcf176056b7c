/*
 * Reads the numbers of a news row, leaving type and text unchanged.
 */
#include "gamedata/client/MarqueeEntity.h"

#include "services/io/BinaryReadUtil.h"

void MarqueeEntity::load(BinaryReadUtil* reader, int /*version*/)
{
    reader->readInt(); // the row's number
    delay = reader->readInt();
    stockCount = reader->readInt();
}
