#pragma once

#include "engine/core/Geometry.h"
#include "gamedata/business/DialogueBusiness.h"
#include "gamedata/tables/Table.h"

#include <map>

class EnemyPlane;
class GS_Game;
struct EnemyAction;
struct EnemyData;
struct EnemyWave;

// The walk through a stage's script. Each row waits, may change the background, releases its waves or hands a
// boss on, and is then held until the field is clear. It also keeps each row's chain of dialogues. The place
// in the script lives in the keyed value store; times are frames.
class StageScript {
public:
    explicit StageScript(GS_Game& game) : m_game(game) {}
    // Picks each row's waves and goes to the first row.
    void start(Table<EnemyAction> rows);

    const Table<EnemyAction>& rows() const { return m_stageScript; }
    // Null after the last row.
    EnemyAction* currentRow() const;
    bool isOver() const { return !currentRow(); }

    // One frame of the walk or, once it is over, of the stage's end.
    void cycleEnemyCreate();
    // Each lasts one frame. A held row still counts its wait; a skipped step does not.
    void hold() { m_spawnOn = false; }
    void release() { m_spawnOn = true; }
    void skipStep() { m_stepOn = false; }
    // Holds the row if all its waves are out.
    void holdForEnemies();

    DialogueBusiness& dialogueOf(const EnemyAction& row);
    bool isDialogueDue(const EnemyAction& row, int triggerIndex);
    // Opens the row's current dialogue, unless one is showing.
    void openDialogue(const EnemyAction& row);
    // Counts towards the dialogue that this enemy's entrance brings, if any.
    void checkDialogueOf(const EnemyPlane& enemy);

private:
    struct Spawn {
        engine::Point at;
        int standbyFrames = 0;
    };

    void changeMap(const EnemyAction& row);
    void addEnemy(EnemyAction* row);
    void completeRow();
    void countTowardsWave(EnemyAction& row);
    void spawnWave(const Table<EnemyWave>& wave);
    void spawnFamily(EnemyData* record, const EnemyWave& line, const Spawn& spawn);
    EnemyPlane* spawnEnemy(EnemyData* record, const EnemyWave& line, const Spawn& spawn);

    GS_Game& m_game;
    Table<EnemyAction> m_stageScript;
    // By row id.
    std::map<int, DialogueBusiness> m_dialogues;
    bool m_stepOn = true;
    bool m_spawnOn = true;
    bool m_rowWavesDone = false;
    bool m_mapStateSet = false;
    int m_rowFrame = 0;
    int m_waveIndex = 0;
    int m_waveFrame = 0;
    int m_enemySerial = 0;
    int m_dialogueDelay = 0;
};
