#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

struct ParticleGroupData;
struct ParticleSplitData;

namespace engine {
class ParticleBatch;
class ParticleSystem;
} // namespace engine

// The particle systems of one particle group, moved as one. It is not a node: the systems are children of
// the batch, from which it takes them, and is dead, once all of them have stopped emitting.
class ParticleSprite : public engine::Object {
public:
    // Null without a batch or a group. A system whose row or description is missing is left out.
    static ParticleSprite* create(engine::ParticleBatch* batch, const ParticleGroupData* group)
    {
        return engine::make<ParticleSprite>(batch, group);
    }
    bool init(engine::ParticleBatch* batch, const ParticleGroupData* group);

    // A frame of a frame list, which is read only once; the zero rectangle when there is no such frame.
    static engine::Rect getTextureRect(const std::string& framesFile, const std::string& frameName);

    void cycle(float);
    bool isDead() const { return m_dead; }
    void setPos(engine::Point position);

    // Not used by the game.
    void setDuration(float seconds);
    void setZorder(int z);

private:
    void addSystem(engine::ParticleBatch* batch, const ParticleSplitData& split);

    std::vector<engine::Ref<engine::ParticleSystem>> m_systems;
    bool m_dead = false;
};
