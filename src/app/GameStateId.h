#pragma once

// The screens between which the scene manager switches. Any other number gives no state.
enum GameStateId : int {
    kStateNone = 0,
    kStateStageMap = 1,
    kStateHangar = 2,
    kStateLaunch = 3,
    kStateTitle = 4,
    kStateOpening = 5,
    kStateBattle = 6,
    kStateEnding = 7,
    kStateTest = 8,
    kStateDefense = 9,
};
