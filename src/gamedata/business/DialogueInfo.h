#pragma once

// One link in the chain of dialogues that a row of a stage script carries.
struct DialogueInfo {
    int dialogueId = 0;
    // The moment at which the battle opens it; the battle gives the numbers their meaning.
    int triggerIndex = 0;
    int delayFrames = 0;
    int enemyType = 0;
};
