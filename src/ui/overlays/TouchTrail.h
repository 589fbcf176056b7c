#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
} // namespace engine

// The sparks that follow a finger. One trail emits at a time; one that was let go runs out by itself, or
// vanishes when the next begins.
class TouchTrail {
public:
    // The layer owns the trail's nodes, and must outlive this object.
    void attachTo(engine::Node* layer, int z);

    // Begins a trail there, or moves the one that emits.
    void showAt(engine::Point point);
    void letGo();
    void clear();
    void stopEmitting();
    // Drops a trail that has stopped emitting.
    void cycle();

private:
    engine::Node* m_batch = nullptr;
    engine::ParticleSystem* m_trail = nullptr;
};
