/*
 * Reads the rows of particle systems and of the groups that join them by id, in column order,
 * since a moved read would shift the fields after it.
 */
#include "gamedata/records/effects/ParticleData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"

void ParticleSplitData::load(BinaryReadUtil* reader, int)
{
    splitId = reader->readInt();
    textureFile = reader->readUtf();
    packFile = reader->readUtf();
    frameName = reader->readUtf();
    plistName = reader->readUtf();
}

void ParticleGroupData::load(BinaryReadUtil* reader, int)
{
    particleGroupId = reader->readInt();
    kept.kind = reader->readByte();
    kept.value = reader->readFloat();
    splitIds = row::ints(reader->readUtf());
}
