#pragma once

#include "gamedata/tables/Table.h"

#include <array>
#include <string>
#include <vector>

class BinaryReadUtil;

// One stage of the game: its script, background, loot shower and what the stage details show.
// The row index is the fight record's stage index.
struct StageInfoData : Record<StageInfoData> {
    static constexpr int kPreviewMidBoss = 1;
    static constexpr int kPreviewLargeBoss = 2;

    void load(BinaryReadUtil* reader, int version);

    signed char subStageId = 0;
    std::string scriptName; // without ".xd"
    short mapGroupId = 0;
    int endlessLoopIndex = 0;
    float levelRate = 0; // multiplies the boss level shown in the warning
    std::string stageIntro;
    std::string lootEndFile;
    std::vector<float> bossPreview; // kind, boss index

    struct Kept {
        struct RatedPair {
            float rate;
            int first;
            int second;
        };

        std::string title;
        std::string subtitle;
        std::array<signed char, 3> bytes{};
        std::array<short, 2> shorts{};
        std::array<int, 8> numbers{};
        std::vector<std::array<int, 2>> pairs;
        std::array<int, 2> leadingPair{};
        std::vector<RatedPair> ratedPairs;
        std::array<float, 4> fractions{};
        float secondLevelRate = 0;
        int quadPieceCount = 0;
        std::vector<std::array<int, 4>> quads;
        bool isFirstShortNegative = false;
        bool isLastByteSet = false;
    } kept;
};
