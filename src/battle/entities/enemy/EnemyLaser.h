#pragma once

#include "engine/scene/Node.h"

class AnimationElement;
class EnemyPlane;

// A beam stretched between two laser-link enemies, with an end piece on each. The battle scene makes it,
// steps it once a frame, asks it whether it touches the plane, and kills it before either enemy is released.
class EnemyLaser : public engine::Node {
public:
    // Null when the beam's animation cannot be loaded.
    static EnemyLaser* create(EnemyPlane* from, EnemyPlane* to) { return engine::make<EnemyLaser>(from, to); }
    bool init(EnemyPlane* from, EnemyPlane* to);

    void cycle(float dt);
    // Turns the beam from the first enemy to the second and clips it to the span between them.
    void setAim();
    // Whether the beam touches the rectangle, which is in the enemies' coordinates.
    bool hurtPlane(const engine::Rect& rect) const;

    EnemyPlane* getFrom() const { return m_from; }
    EnemyPlane* getTo() const { return m_to; }
    int getAttack() const { return m_attack; }
    void setAttack(int attack) { m_attack = attack; }
    void die() { m_dead = true; }
    bool isDead() const { return m_dead; }

private:
    void clipBeam(engine::Point from, engine::Point to, float degrees);

    EnemyPlane* m_from = nullptr;
    EnemyPlane* m_to = nullptr;
    // Descendants in the node tree.
    AnimationElement* m_beam = nullptr;
    AnimationElement* m_fromEnd = nullptr;
    AnimationElement* m_toEnd = nullptr;
    int m_attack = 0;
    bool m_dead = false;
};
