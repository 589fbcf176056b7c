/*
 * Reads one plane's row, column by column, into public fields. Bullet names become whole resource
 * paths on the way in, while the plane's own animation and image names stay bare. Particle places
 * arrive as one flat list, which getPartPos cuts into pairs; load ends by logging each particle
 * with its place.
 */
#include "gamedata/client/NEngineData.h"

#include "engine/core/Log.h"
#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/XTool.h"

using namespace engine;

void NEngineData::load(BinaryReadUtil* reader, int /*version*/)
{
    mainWeaponId = reader->readInt();
    attackValue = reader->readFloat();
    secondWeaponId = reader->readInt();
    animName = reader->readUtf();
    imageNames = reader->readUtf();
    bulletAnimFile = "bullet/" + reader->readUtf() + ".am";
    // Paths are added to whatever the list holds, so load expects a fresh object.
    for (const std::string& name : XTool::split(reader->readUtf(), ","))
        bulletImageFiles.push_back("bullet/" + name + ".png");
    gunFlashPosition.x = reader->readShort();
    gunFlashPosition.y = reader->readShort();
    destroyBlastType = reader->readByte();
    wingmanId = reader->readInt();
    speed = reader->readFloat();
    energySpeed = reader->readFloat();
    particleIds = row::ints(reader->readUtf());
    particlePositions = row::floats(reader->readUtf());
    logParticles();
}

std::vector<std::string> NEngineData::getImageFileNames() const
{
    return XTool::split(imageNames, ",");
}

Point NEngineData::getPartPos(int index) const
{
    // Six numbers give places 0 to 2: index 2 takes entries 4 and 5, and index 3 yields the
    // origin. With seven numbers 7 / 2 is still 3, so the unpaired last one is not reached.
    if (index < 0 || index >= std::ssize(particlePositions) / 2)
        return {};
    return {particlePositions[2 * index], particlePositions[2 * index + 1]};
}

void NEngineData::logParticles() const
{
    const auto count = static_cast<int>(particleIds.size());
    logLine("_________________________________planeParticle");
    logLine("parNum %d", count);
    for (int i = 0; i < count; ++i) {
        logLine("m_particleSpIDs[%d] id = %d", i, particleIds[i]);
        logLine("X=%f,Y=%f", getPartPos(i).x, getPartPos(i).y);
    }
}
