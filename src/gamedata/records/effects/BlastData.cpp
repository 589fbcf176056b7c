/*
 * Fills the blast records from the table stream, one field after another, so the order of the
 * reads is the column order and cannot change without the data.
 */
#include "gamedata/records/effects/BlastData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"

void BlastData::load(BinaryReadUtil* reader, int)
{
    blastId = reader->readInt();
    readAnimation(reader, "effect/");
    animId = reader->readByte();
    scale = reader->readFloat();
}

void BlastGroupData::load(BinaryReadUtil* reader, int)
{
    groupId = reader->readInt();
    partKind = PartKind(reader->readByte());
    blendMode = reader->readByte();
    partId = reader->readShort();
    partDelay = row::truncatedFrames(reader->readFloat());
    // Anything but two numbers leaves the offset at 0, 0.
    if (const std::vector<float> offset = row::floats(reader->readUtf()); offset.size() == 2) {
        partOffsetX = offset[0];
        partOffsetY = offset[1];
    }
    partCount = reader->readInt();
}
