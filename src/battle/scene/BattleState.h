#pragma once

// What the battle scene is doing. Only the fight and the stage's end step the entities.
enum kBattleState {
    kBattleStateFight = 0,
    kBattleStatePause = 2,
    kBattleStateStageOver = 4,
    kBattleStateDialogue = 5,
    kBattleStateLoading = 7,
    kBattleStateRevive = 8,
    kBattleStateBuyBomb = 9,
    kBattleStateReady = 10,
    kBattleStateDataError = 11,
    kBattleStateBuyShield = 25,
    kBattleStateQuitConfirm = 26,
};
