#pragma once

#include "engine/scene/Node.h"

// The magnet button that is offered while the stage's last loot rains down. A press closes it, spends one
// magnet and calls GS_Game::switchMagnetOn().
class MagnetOffer : public engine::Node {
public:
    // Shows the player's stock.
    void refreshCount();
    // Does nothing unless the player owns a magnet.
    void showMagnetBtn();
    // Plays that animation of the upper ring, once.
    void playCountdown(int animationId);
    void closeMagnetBtn();
};
