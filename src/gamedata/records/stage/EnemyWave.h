#pragma once

#include "gamedata/records/enemy/TrackData.h"

// One line of a wave: a run of like enemies, each a step further and an interval later than the one before,
// all on one flight path. Positions are view points; frames are those of the running frame rate.
struct EnemyWave : Record<EnemyWave> {
    void load(BinaryReadUtil* reader, int version);

    int waveId = 0;
    int startDelayFrames = 0; // only the first line's counts
    int enemyDataId = 0;
    int intervalFrames = 0;
    int stepX = 0;
    int stepY = 0;
    int enemyCount = 0;
    bool hasStartPos = false;
    int startX = 0; // from the view's centre
    int startY = 0; // upward
    Table<TrackGroup> trackGroups;
    float yDrift = 0; // points per 60-fps frame
};
