#pragma once

// The animations of a fighter's file. Those from 12 to 23 are the wing effects (see WingEffects).
enum kPlaneAnimation {
    ANIMATION_FIRE_FRONT = 0,
    ANIMATION_FIRE_BACK = 1,
    ANIMATION_MOVE_NORMAL = 2,
    ANIMATION_MOVE_RIGHT = 3,
    ANIMATION_MOVE_RIGHT_TWICE = 4,
    ANIMATION_MOVE_RIGHT_THIRD = 5,
    ANIMATION_MOVE_LEFT = 6,
    ANIMATION_MOVE_LEFT_TWICE = 7,
    ANIMATION_MOVE_LEFT_THIRD = 8,
    // Its first attack frame opens the wings and starts the energy guns.
    ANIMATION_ENERGY_OPEN = 9,
    ANIMATION_ENERGY_HOLD = 10,
    ANIMATION_ENERGY_CLOSE = 11,
};
