#pragma once

#include "gamedata/tables/Table.h"

#include <deque>

class Boss;
class GS_Game;
struct BossData;
struct EnemyAction;

namespace engine {
class Node;
}

// A boss from its script row to its end: the wait for a clear field and for its dialogue, the warning, the
// changes of form and the death. It holds the script all that while. Times are frames.
class BossFlow {
public:
    explicit BossFlow(GS_Game& game) : m_game(game) {}
    void initDimmer();
    // The forms of the boss that a row names by that index; null when there are none.
    static const Table<BossData>* formsOf(const EnemyAction& row, int bossIndex);

    void enqueue(EnemyAction* row);
    Boss* getBoss() const { return m_boss; }
    bool isIdle() const { return !m_boss && m_bossActions.empty(); }
    bool isWarning() const { return m_warningStep != WarningStep::None; }
    bool isBlasting() const { return m_blastPhase != BlastPhase::None; }

    void cycleBoss();
    void cycleBossWaring();
    // The current form has no hit points left: the next one is due, or the death begins.
    void onFormSpent();

    // True while the plane has to hold its fire.
    bool pausesGuns() const;
    void onGunsResumed();

private:
    enum class WarningStep { None, Unfolding, Standing, Rushing, Fading };
    enum class BlastPhase { None, Trembling, Shaking, Dead };

    void waitForEntrance();
    const Table<BossData>* waitingForms();
    void showBossWarning();
    void enterWarningStep(WarningStep step);
    void createBoss();

    void startBossMusic();
    void ram();
    void cycleBossHP();
    void bossTransform(int form);
    void dim();
    void closeBossColorCallback();
    void explodeForm();

    void bossBlast();
    void cycleBossBlast();
    void enterBlastPhase(BlastPhase phase);
    void removeBoss();

    GS_Game& m_game;
    std::deque<engine::Ref<EnemyAction>> m_bossActions;
    // The row that the boss came from.
    engine::Ref<EnemyAction> m_row;
    // Both are children of the fight layer.
    Boss* m_boss = nullptr;
    engine::Node* m_bossDimLayer = nullptr;

    WarningStep m_warningStep = WarningStep::None;
    int m_warningFrame = 0;
    BlastPhase m_blastPhase = BlastPhase::None;
    int m_blastFrame = 0;
    bool m_bossMusicOn = false;
    bool m_bossTransformPending = false;
    bool m_bossDimmed = false;
};
