#pragma once

// One link in a script step's chain of dialogues: which one opens, at what moment and how much later.
struct DialogueInfo {
    int dialogueId = 0;
    int triggerIndex = 0;
    int delayFrames = 0; // for the boss's hit-point triggers, the hit points at which it opens
    int enemyType = 0;
};
