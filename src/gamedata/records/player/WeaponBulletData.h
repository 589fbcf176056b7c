#pragma once

#include "gamedata/records/ProjectileData.h"
#include "gamedata/tables/Table.h"

class BinaryReadUtil;

// The places in a splitting shot's shootParams.
enum SplitParam { kSplitFrames = 3, kSplitGroup, kSplitDelay, kSplitShot };

// One kind of shot of the player or a wingman, with the rhythm and pattern of its gun. Counts are frames as
// the table gives them; a negative one means none.
struct WeaponBulletData : Record<WeaponBulletData>, ProjectileData {
    enum class Pattern : short {
        Single = 0,
        Aimed = 1,
        Fan = 2,
        TurningFan = 3,
        Sweep = 4,
        Row = 9,
        AimedRow = 10,
        Laser = 12,
        Hover = 13,
        HomingFan = 14,
        HoverPair = 15,
        HomingHoverPair = 16,
        Bezier = 17,
        HomingChains = 18,
        AimedChain = 19,
        SplittingHoverPair = 20,
    };

    void load(BinaryReadUtil* reader, int version);

    int weaponBulletId = 0;
    float laserFrameScale = 1; // a laser's third image name is this number, and is not in imageFiles
    int shotInterval = 0;
    short shotsPerBurst = 0;
    int burstPause = 0;
    int startDelay = 0;
    Pattern shootType = Pattern::Single;
    int pierceInterval = 0; // the shot pierces unless it is negative
    float slowFactor = 0;
    float damageDrop = 0;
    bool oncePerTarget = false;
    int selfDestructFrames = -1;
    bool isBomb = false;
    int trailInterval = -1;
    signed char trailBlastType = -1;
    float attackPercent = 0; // already divided by 100
    int laserHurtDelay = -1;
    int laserHurtValue = -1;
    std::string endEffectName; // with its extension, as are the images
    std::string endEffectImages;
    std::string endEffectFile; // both again, as resource paths
    std::vector<std::string> endEffectImageFiles;

private:
    void parsePierce(std::string_view text);
    void readLaser(BinaryReadUtil* reader);
};

// The guns of one weapon at one grade.
struct WeaponBulletIndex : Record<WeaponBulletIndex> {
    void load(BinaryReadUtil* reader, int version);

    int weaponId = 0;
    signed char grade = 0;
    std::vector<int> weaponBulletIds;
};
