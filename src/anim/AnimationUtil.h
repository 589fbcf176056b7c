#pragma once

#include "anim/FrameData.h"
#include "engine/core/Object.h"
#include "engine/gfx/Program.h"
#include "engine/gfx/Texture.h"

#include <string>
#include <vector>

// The pictures of a player: sheet i of the file is drawn from name i.
using TextureNames = std::vector<std::string>;
// A name that gives no texture keeps its empty slot.
using TextureSlots = std::vector<engine::Ref<engine::Texture>>;

// The quad maths of the animation players.
class AnimationUtil {
public:
    // From the piece's own rectangle, (0, 0) to its size, into the player's coordinates.
    static engine::Transform nodeToParentTransform(const FrameRect& piece, const engine::Rect& rect);
    static void calVer(engine::Quad& quad, const FrameRect& piece, const engine::Rect& rect);
    // In pixels, since the texture is not known until a player draws.
    static void calTextureCoor(engine::Quad& quad, const FrameRect& piece, const engine::Rect& rect);
    static void calColor(engine::Quad& quad, engine::Color color, uint8_t opacity,
                         const engine::Texture& texture);

    static TextureSlots loadTextures(const TextureNames& names);

    struct Look {
        engine::Color color;
        uint8_t opacity;
        engine::Blend blend;
        engine::Program* program;
    };
    static void drawPieces(const std::vector<PlacedPiece>& pieces, const TextureSlots& textures,
                           const Look& look, const engine::Transform& toWorld);
};
