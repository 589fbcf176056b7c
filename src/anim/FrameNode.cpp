/*
 * Builds a drawable node from one frame by sorting its pieces by texture, then draws them untinted
 * or in a player's colour and opacity. The node keeps its own references to the textures, so they
 * live at least as long as it does.
 */
#include "anim/FrameNode.h"

#include <algorithm>

using namespace engine;

FrameNode::FrameNode(const FrameData& frame, const TextureSlots& textures) : m_textures(textures)
{
    const auto textureOf = [&](const PlacedPiece& piece) {
        return piece.imageFileIndex < std::ssize(textures) ? textures[piece.imageFileIndex].get() : nullptr;
    };
    std::vector<const Texture*> done;
    for (const PlacedPiece& first : frame.pieces) {
        const Texture* texture = textureOf(first);
        // Grouping goes by texture, not by sheet index, so two sheets with the same texture form
        // one group. Textures A, B, A give the order A, A, B; pieces without a texture are
        // dropped.
        if (!texture || std::ranges::count(done, texture) > 0)
            continue;
        done.push_back(texture);
        std::ranges::copy_if(frame.pieces, std::back_inserter(m_pieces),
                             [&](const PlacedPiece& piece) { return textureOf(piece) == texture; });
    }
}

void FrameNode::draw(const Transform& toWorld)
{
    AnimationUtil::drawPieces(m_pieces, m_textures, {kWhite, kOpaque, m_blend, nullptr}, toWorld);
}

void FrameNode::visitTinted(const Transform& parentToWorld, Color color, uint8_t opacity) const
{
    // The node's own placement is applied here because the caller passes its parent's transform.
    AnimationUtil::drawPieces(m_pieces, m_textures, {color, opacity, m_blend, nullptr},
                              parentToWorld * toParent());
}
