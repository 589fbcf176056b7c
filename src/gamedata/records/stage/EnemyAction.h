#pragma once

#include "gamedata/records/stage/DialogueInfo.h"
#include "gamedata/tables/Table.h"

#include <array>
#include <string>
#include <vector>

class BinaryReadUtil;

// One step of a stage's script: after a delay it releases waves or a boss, and may change the background
// and carry dialogues. Frames are those of the running frame rate.
struct EnemyAction : Record<EnemyAction> {
    enum class Type : signed char { Waves = 0, MidBoss = 1, LargeBoss = 2, LootWave = 3 };

    void load(BinaryReadUtil* reader, int version);
    // Picks one of norIdLists at random into norIds; nothing when there are none.
    void setEnemyNorIDs();
    bool isBoss() const { return actionType == Type::MidBoss || actionType == Type::LargeBoss; }

    int actionId = 0;
    Type actionType = Type::Waves;
    std::vector<std::vector<int>> norIdLists; // wave ids, or a boss index first
    std::vector<int> norIds;
    int delayFrames = 0;
    bool hasDialogue = false;
    std::vector<DialogueInfo> dialogues;
    bool hasMapChange = false;
    int mapState = 0;
    float mapSpeed = 1;
    int mapFrames = 1;
    int bossLevel = 0;
    std::vector<std::vector<int>> randomWaveLists; // only ever preloaded

    struct Kept {
        // Would give one enemy of a wave a loot; no table fills it.
        struct EnemyLoot {
            int wavePosition;
            int enemyNumber;
            int lootId;
        };

        std::vector<EnemyLoot> enemyLoots;
        std::array<float, 4> normalRates{};
        int randomDelayFrames = 0;
        std::array<float, 4> randomRates{};
    } kept;
};
