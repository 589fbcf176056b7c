#pragma once

#include "gamedata/tables/Table.h"

#include <string>
#include <vector>

class BinaryReadUtil;

// One particle system: its description and the frame of the shared texture that it draws.
struct ParticleSplitData : Record<ParticleSplitData> {
    void load(BinaryReadUtil* reader, int version);

    int splitId = 0;
    std::string textureFile; // under "particle/pack/"
    std::string packFile;    // likewise
    std::string frameName;
    std::string plistName; // under "particle/"
};

// The particle systems that make one effect. The row index is the particle group id.
struct ParticleGroupData : Record<ParticleGroupData> {
    void load(BinaryReadUtil* reader, int version);

    int particleGroupId = 0;
    std::vector<int> splitIds;

    struct Kept {
        signed char kind = 0;
        float value = 0;
    } kept;
};
