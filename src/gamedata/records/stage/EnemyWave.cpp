/*
 * Reads one line of a wave, turning its times into frames and its path text into track groups.
 */
#include "gamedata/records/stage/EnemyWave.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/XTool.h"

void EnemyWave::load(BinaryReadUtil* reader, int)
{
    waveId = reader->readInt();
    startDelayFrames = row::roundedFrames(reader->readFloat());
    enemyDataId = reader->readInt();
    intervalFrames = row::roundedFrames(reader->readFloat());
    row::readStep(reader->readUtf(), stepX, stepY);
    enemyCount = reader->readInt();
    hasStartPos = row::readStart(reader->readUtf(), startX, startY);

    std::string path = reader->readUtf();
    // Cleaned in place before the cut at '#'. The groups are appended in text order, so loading
    // the same record twice would add to the first set.
    XTool::stringRemoveChars(path);
    for (const std::string& group : row::pieces(path, '#'))
        trackGroups.push_back(TrackGroup::create(group));
    yDrift = reader->readFloat();
}
