#pragma once

#include <vector>

// The run-time values that the table store carries from the menus into a battle. Most belong to modes that
// the game never enters, and keep the values given here.
struct BattleSettings {
    static constexpr signed char kModeNormal = 0;
    static constexpr signed char kModeEndless = 1;
    static constexpr signed char kModeHero = 3;
    static constexpr signed char kModePeriod = 4;

    // Stands in for every (period + 1)-th mid boss, from the first count on.
    struct TimedBoss {
        bool isOn = false;
        signed char firstCount = 0;
        int index = 0;
        signed char period = 0;
        signed char kind = 0;
    };

    signed char gameMode = kModeNormal;
    int currentStageNumber = 0;
    int currentSubStage = 0;
    int nextStageNumber = 0;
    int nextSubStage = 0;
    bool isPassed = false; // the plane has flown off at the stage's end
    bool isJump = true;
    std::vector<int> specialBossIndexes;
    int enemyScoreLimit = 5000;
    int closeBulletLimit = 50000;
    int startValueA = 0;
    int startValueB = 0;
    float rateA = 0.01f;
    float rateB = 0.01f;
    bool bossFormFlag = false; // when set, a boss does not go through its attacks in order first
    TimedBoss timedBoss;
    signed char pilotSkillKind = 0;
    int bestPlaneId = 0;
};
