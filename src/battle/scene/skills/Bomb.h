#pragma once

#include "engine/scene/Node.h"

class AnimationElement;
class GS_Game;

// The bomb: a cannon rises at the bottom of the view, fires twelve shells and sinks. From its first shell to
// its end the view shakes, no enemy bullet lives, and waves of damage hit every enemy. The lengths of the
// cannon's animations are its clock.
class Bomb : public engine::Node {
public:
    // It puts itself on the game's fight layer.
    static Bomb* create(GS_Game* game) { return engine::make<Bomb>(game); }
    bool init(GS_Game* game);

    void launch();
    bool isActive() const { return m_bombActive; }
    void cycleDamage();
    void cycleAnimations();

private:
    using Node::init;
    void dealWave();
    void nextCannonAnimation();

    GS_Game* m_game = nullptr;
    bool m_bombActive = false;
    bool m_bombDamageOn = false;
    int m_bombLoopCount = 0; // shells fired
    int m_bombFrames = 0;
    int m_bombWaves = 0;
    int m_bombWaveInterval = 1;

    // Descendants of the fight layer.
    AnimationElement* m_bombCannonAnim = nullptr;
    AnimationElement* m_bombBackAnim = nullptr;
    AnimationElement* m_bombShellLeftAnim = nullptr;
    AnimationElement* m_bombShellRightAnim = nullptr;
};
