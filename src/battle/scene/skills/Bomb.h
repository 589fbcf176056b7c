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

    void release();
    bool isActive() const { return m_active; }
    void cycleDamage();
    void cycleAnimations();

private:
    using Node::init;
    void dealWave();
    void nextCannonAnimation();

    GS_Game* m_game = nullptr;
    bool m_active = false;
    bool m_damageOn = false;
    int m_shellsFired = 0;
    int m_damageFrames = 0;
    int m_waves = 0;
    int m_waveInterval = 1;

    // Descendants of the fight layer.
    AnimationElement* m_cannon = nullptr;
    AnimationElement* m_backdrop = nullptr;
    AnimationElement* m_leftShell = nullptr;
    AnimationElement* m_rightShell = nullptr;
};
