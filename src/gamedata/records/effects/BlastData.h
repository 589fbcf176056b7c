#pragma once

#include "gamedata/records/AnimationSource.h"
#include "gamedata/tables/Table.h"

class BinaryReadUtil;

// One explosion animation. The row index is the blast id.
struct BlastData : Record<BlastData>, AnimationSource {
    void load(BinaryReadUtil* reader, int version);

    int blastId = 0;
    signed char animId = 0;
    float scale = 1;
};

// One part of an explosion; the rows of one group id make the whole.
struct BlastGroupData : Record<BlastGroupData> {
    enum class PartKind : signed char { Blast = 0, Particles = 1 };

    void load(BinaryReadUtil* reader, int version);

    int groupId = 0;
    PartKind partKind = PartKind::Blast;
    signed char blendMode = 0;
    short partId = 0;  // row of the blast or of the particle group
    int partDelay = 0; // frames after the instance before
    float partOffsetX = 0;
    float partOffsetY = 0;
    int partCount = 0;
};
