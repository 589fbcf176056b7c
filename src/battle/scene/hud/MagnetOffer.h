#pragma once

#include "engine/scene/Node.h"

class AnimationElement;
class GS_Game;
class XButton;
class XLabelNumber;

// The magnet button that is offered while the stage's last loot rains down. A press closes it, spends one
// magnet and calls GS_Game::switchMagnetOn(). Its origin is the button's centre.
class MagnetOffer : public engine::Node {
public:
    static MagnetOffer* create(GS_Game* game) { return engine::make<MagnetOffer>(game); }
    bool init(GS_Game* game);
    void step();

    // Shows the player's stock.
    void refreshCount();
    // Does nothing unless the player owns a magnet.
    void showMagnetBtn();
    // Plays that animation of the upper ring, once.
    void playCountdown(int animationId);
    void closeMagnetBtn();

    // It is visible just while it takes presses, which the HUD's group reports to accept().
    XButton* getButton() const { return m_button; }
    void accept();

private:
    using Node::init;

    GS_Game* m_game = nullptr;

    // Children.
    AnimationElement* m_magnetRing = nullptr;
    AnimationElement* m_countdownRing = nullptr;
    XLabelNumber* m_countLabel = nullptr;
    XButton* m_button = nullptr;
};
