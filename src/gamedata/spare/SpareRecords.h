#pragma once

#include "gamedata/tables/Table.h"

#include <array>
#include <string>
#include <vector>

class BinaryReadUtil;
class NItemData;

// The records of modes that the game never enters: endless rounds, worm holes, periods and a universe map.
// Nothing reads their fields, and those without a known meaning are numbered by their place in the row.

struct BossInfoData : Record<BossInfoData> {
    void load(BinaryReadUtil* reader, int version);

    signed char byte1 = 0;
    signed char byte2 = 0;
    int int3 = 0;
    float float4 = 0;
    signed char byte5 = 0;
    int int6 = 0;
    float float7 = 0;
    bool flag8 = false;
};

struct ModeInfoData : Record<ModeInfoData> {
    void load(BinaryReadUtil* reader, int version);

    signed char modeId = -1;
    std::string text2;
    int int3 = 0;
};

// A line of pick-ups, laid out like a line of enemies.
struct LootWave : Record<LootWave> {
    void load(BinaryReadUtil* reader, int version);

    int lootWaveId = 0;
    int startDelayFrames = 0;
    int lootId = 0;
    int intervalFrames = 0;
    int stepX = 0;
    int stepY = 0;
    bool hasStartPos = false;
    int startX = 0;
    int startY = 0;
    std::array<float, 2> motion{};
    int heading = 0;
};

struct WormHoleInfo : Record<WormHoleInfo> {
    void load(BinaryReadUtil* reader, int version);

    int int1 = 0;
    short short2 = 0;
    bool flag3 = false;
    bool flag4 = false;
    float rate = 1;
    signed char byte6 = 0;
};

struct PeriodData : Record<PeriodData> {
    void load(BinaryReadUtil* reader, int version);

    int int1 = 0;
    bool flag2 = false;
    float rate = 1;
    bool flag4 = false;
};

struct UniverseData : Record<UniverseData> {
    void load(BinaryReadUtil* reader, int version);

    int int1 = 0;
    std::array<float, 2> point{};
    std::vector<std::array<float, 2>> points;
};

struct UniverseStage : Record<UniverseStage> {
    void load(BinaryReadUtil* reader, int version);

    int int1 = 0;
    std::string text2;
    float float3 = 0;
    int int4 = 0;
    std::string text5;
    int int6 = 0;
    std::string text7;
    int int8 = 0;
    int int9 = 0;
};

// The game's wingmen come from the client tables instead.
struct WingmanData : Record<WingmanData> {
    void load(BinaryReadUtil* reader, int version);

    int wingmanId = 0;
    signed char grade = 0;
    std::string text3;
    std::vector<std::string> texts4;
    std::vector<std::array<int, 2>> pairs5;
    std::vector<int> ints6;
    int int7 = 0;
    int int8 = 0;
};

// The four item templates of a plane; the item system owns them.
struct PlaneData : engine::Object {
    static PlaneData* create(NItemData* engineItem, NItemData* armor, NItemData* weapon, NItemData* wingman);

    NItemData* engineItem = nullptr;
    NItemData* armor = nullptr;
    NItemData* weapon = nullptr;
    NItemData* wingman = nullptr;
};
