#pragma once

#include "gamedata/records/AnimationSource.h"
#include "gamedata/records/enemy/AttackPointData.h"

class BinaryReadUtil;

// One form of a boss; the rows of one boss index are its forms in order. An x is in view points, a y upward
// in units of which the view is 960 high. A negative id or damage means none.
struct BossData : Record<BossData>, AnimationSource {
    static constexpr int kGunSlots = 32;

    struct WayPoint {
        int x = 0;
        int y = 0;
    };

    void load(BinaryReadUtil* reader, int version);

    int bossIndex = 0;
    std::string bossName;
    float appearY = 0;
    bool hasLoot = false;
    std::vector<int> lootTypes;
    signed char destroyBlastType = -1;
    float hpBarX = 0;
    float hpBarY = 0;
    float bombHurtRate = 0;
    int hp = 0;
    int score = 0;
    float scale = 1;
    int attack = 0;
    int collideAttack = -1;
    std::vector<WayPoint> wayPoints;
    std::vector<float> wayWaits;    // seconds
    std::vector<float> moveTimes;   // speeds, in points per 60-fps frame
    std::vector<float> attackWaits; // seconds
    float hue = 0;
    Table<BossAttackActionData> attackActions;
    std::vector<float> previewPlace; // scale, x and y in the stage details; at least three values once loaded
    std::string bossIntro;
    Table<BossAttackPointData> attackPoints;
    bool isSlash = false;

    struct Kept {
        std::vector<std::string> names;
    } kept;
};
