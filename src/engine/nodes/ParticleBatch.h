#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A group of particle systems that all draw from its texture, so that those of one blend cost one draw call.
// It has room for any number of particles.
class ParticleBatch : public Node {
public:
    explicit ParticleBatch(Texture* texture) : m_texture(texture) {}
    // Without a texture, the systems keep their own.
    static ParticleBatch* create(Texture* texture) { return pooled<ParticleBatch>(texture); }

    Texture* getTexture() const { return m_texture; }

private:
    Ref<Texture> m_texture;
};

} // namespace engine
