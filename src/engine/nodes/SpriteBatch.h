#pragma once

#include "engine/gfx/Quad.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A group of child sprites cut from one texture and drawn with one blend, so that they cost one draw call.
class SpriteBatch : public Node {
public:
    // Null without a texture.
    static SpriteBatch* create(Texture* texture) { return make<SpriteBatch>(texture); }
    bool init(Texture* texture);

    Texture* getTexture() const { return m_texture; }
    void setBlend(Blend blend);
    Blend getBlend() const { return m_blend; }

    using Node::addChild;
    void addChild(Node* child, int z, int tag) override;

private:
    using Node::init;
    void passBlendTo(Node* child) const;

    Ref<Texture> m_texture;
    Blend m_blend;
};

} // namespace engine
