#pragma once

#include "gamedata/records/ProjectileData.h"
#include "gamedata/tables/Table.h"

class BinaryReadUtil;

// One kind of enemy bullet, with the pattern in which a gun fires it. The row index is the guns' bullet id.
struct BulletData : Record<BulletData>, ProjectileData {
    enum class Pattern : short {
        Single = 0,
        Aimed = 1,
        Fan = 2,
        TurningFan = 3,
        Sweep = 4,
        AlternatingFan = 5,
        TwoSpeedFan = 6,
        VelocityRamp = 7,
        Cross = 8,
        Row = 9,
        AimedRow = 10,
        AimedFan = 11,
        AimedAlternatingFan = 12,
        CentredFan = 13,
        AimedCentredFan = 14,
        AimedTurningFan = 15,
        AimedSweep = 16,
        SweepingFan = 17,
        AimedSweepingFan = 18,
        SpinningFan = 19,
        AimedSpinningFan = 20,
        Laser = 21,
    };

    void load(BinaryReadUtil* reader, int version);

    int bulletDataId = 0;
    int hp = -1; // negative: it cannot be shot down
    Pattern shootType = Pattern::Single;
    float speedStep = 0; // added with each volley of a run
    bool aimOncePerVolley = false;
    std::string shootParamsText;
    std::vector<float> shootParamFloats; // shootParams with their fractions, for the spinning fans
    signed char destroyBlastType = -1;
    bool destroyBlastSound = false;
    bool hasDirHold = false;
    bool dirHoldFlag = false; // the hold aims at the plane instead of taking dirHoldAngle
    float dirHoldAngle = 0;
    int dirHoldFrames = 0;
    AnimMode dirHoldAnimMode = AnimMode::Loop;
    short dirHoldAnimId = 0;
    short bounceCount = 0;
    bool spawnAtTarget = false;
    int followFrames = 0;

private:
    void parseDirHold(std::string_view text);
};
