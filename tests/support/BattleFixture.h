#pragma once

#include "app/GameStateId.h"
#include "battle/entities/enemy/Boss.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/GS_Game.h"
#include "gamedata/profile/ItemIds.h"
#include "gamedata/records/effects/LootData.h"
#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/records/stage/EnemyWave.h"
#include "support/GameFixture.h"
#include "support/GameParts.h"
#include "support/Scratch.h"

// The whole game, not drawn, on a copy of the resources to which a test may add.
class ScratchGameFixture : public HostFixture, public GameParts {
protected:
    ScratchGameFixture() { options.draw = false; }
    void SetUp() override;

    // From now on, every file that is asked for counts as missing.
    void takeResourcesAway();
    // -1 when it still does not hold after that many frames.
    template <class Condition>
    int framesUntil(Condition holds, int frames = 2000)
    {
        const int start = frame();
        return stepUntil(holds, frames) ? frame() - start : -1;
    }

private:
    ScratchFolder m_scratch;
};

// A battle on made-up rows. A test fills the tables and the script, then calls begin(). The plane is unarmed
// and has three lives and no shield; everything else has a body box of 40 x 40 and an attack box of 20 x 20.
class BattleFixture : public ScratchGameFixture {
protected:
    static constexpr engine::Point kPlanePlace{240, 170};
    static constexpr int kNever = 1'000'000;

    GameStateId stateId = kStateBattle;

    void SetUp() override;
    // Runs the loading steps and the fly-in, and stops before the first frame of the fight.
    void begin();
    // The same, and on until the plane can be hurt and stands at kPlanePlace.
    void beginFight();
    // The same, with a script that adds nothing to the rows so far and never ends.
    void beginEndlessFight();

    static Battlefield& field() { return battle()->field(); }
    static XPlane& plane() { return *battle()->getPlane(); }
    static Boss* boss() { return battle()->getBoss(); }
    static EnemyPlane* enemy(int index) { return field().enemies().at(index); }

    // 100 hit points and 10 points of score; harmless.
    static EnemyData* addEnemyRow();
    // A wave of one line, which parks that many of the enemy there. The result is the wave's id.
    static int addWave(const EnemyData* enemy, engine::Point at, int count = 1);
    static EnemyWave& lineOf(int waveId) { return *tables().enemyWaveGroups.at(waveId).front(); }
    static LootData* addLootRow(LootData::Kind kind, int count = 1, int value = 1);
    // One explosion that lasts that many ticks, 30 points to the right. The result is the group's id.
    static int addBlastGroup(int ticks);
    // A dialogue of one line, over the running fight. The result is its id.
    static int addDialogue();
    EnemyAction* addRow(std::vector<int> ids, int delayFrames = 0);
    // Each form has 1000 hit points and leaves two crystals.
    EnemyAction* addBossRow(int formCount);
    // Runs until the boss can be hurt and the plane fires.
    bool awaitBossFight();

    // A bullet that stands still.
    static EnemyBullet* addBullet(engine::Point at, int hp = -1, int attack = 100);

private:
    Table<EnemyAction> m_script;
};
