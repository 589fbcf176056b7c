#pragma once

#include "anim/AnimationUtil.h"
#include "engine/scene/Node.h"

#include <vector>

// One frame of a file with its textures, shared by all batched players of that file and those pictures. Its
// pieces are grouped by texture, in the order of first use, so it costs one draw call per texture.
class FrameNode : public engine::Node {
public:
    FrameNode(const FrameData& frame, const TextureSlots& textures);

    void setBlend(engine::Blend blend) { m_blend = blend; }
    const TextureSlots& getTextures() const { return m_textures; }

    void draw(const engine::Transform& toWorld) override;
    // Like visit(), in the colour and opacity of one player.
    void visitTinted(const engine::Transform& parentToWorld, engine::Color color, uint8_t opacity) const;

private:
    std::vector<PlacedPiece> m_pieces;
    TextureSlots m_textures;
    engine::Blend m_blend;
};

// The frame nodes of a file, by frame id.
struct FrameNodeArray : engine::Object {
    std::vector<engine::Ref<FrameNode>> nodes;

    FrameNode* find(int id) const
    {
        return static_cast<size_t>(id) < nodes.size() ? nodes[id].get() : nullptr;
    }
};
