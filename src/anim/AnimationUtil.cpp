/*
 * Turns the pieces of a frame into quads and draws them. The corners and the pixel areas are
 * worked out once, while a frame loads. Drawing then pairs each piece with its texture slot and
 * turns pixels into fractions of that texture.
 */
#include "anim/AnimationUtil.h"

#include "engine/gfx/Renderer.h"
#include "services/graphics/TextureManager.h"

using namespace engine;

Transform AnimationUtil::nodeToParentTransform(const FrameRect& piece, const Rect& rect)
{
    // The top left corner, (0, height) with y upward, is the fixed point of turn and scale and
    // lands on (x, -y). A plain 30 by 40 piece at (10, 20) spans y from -20 down to -60.
    return Transform::placement({piece.x, -piece.y}, static_cast<float>(piece.rotation), piece.scaleX,
                                piece.scaleY, {0, rect.height});
}

void AnimationUtil::calVer(Quad& quad, const FrameRect& piece, const Rect& rect)
{
    const Transform toPlayer = nodeToParentTransform(piece, rect);
    quad.topLeft = toPlayer.apply(Point(0, rect.height));
    quad.bottomLeft = toPlayer.apply(Point(0, 0));
    quad.topRight = toPlayer.apply(Point(rect.width, rect.height));
    quad.bottomRight = toPlayer.apply(Point(rect.width, 0));
}

void AnimationUtil::calTextureCoor(Quad& quad, const FrameRect& piece, const Rect& rect)
{
    quad.area = {rect.x, rect.y, rect.maxX(), rect.maxY()};
    // Swapping the sides of the area mirrors the picture while the corners stay where calVer() put
    // them.
    if (piece.flipX)
        std::swap(quad.area.left, quad.area.right);
}

void AnimationUtil::calColor(Quad& quad, Color color, uint8_t opacity, const Texture& texture)
{
    quad.color = quadColor(color, opacity, texture.hasPremultipliedAlpha());
}

TextureSlots AnimationUtil::loadTextures(const TextureNames& names)
{
    TextureSlots textures;
    textures.reserve(names.size());
    for (const std::string& name : names)
        textures.emplace_back(TextureManager::getInstance()->cacheTexture(name));
    return textures;
}

void AnimationUtil::drawPieces(const std::vector<PlacedPiece>& pieces, const TextureSlots& textures,
                               const Look& look, const Transform& toWorld)
{
    Renderer& renderer = Renderer::instance();
    const Texture* current = nullptr;
    Point texel;
    for (const PlacedPiece& piece : pieces) {
        // Loading clamps the piece's alpha to 0..1, so the product fits a byte; 0.5 of 255 is cut
        // to 127.
        const auto opacity = static_cast<uint8_t>(piece.alpha * look.opacity);
        // Only the upper bound is tested, because FrameData::load() drops pieces with a negative
        // index.
        Texture* texture =
            piece.imageFileIndex < std::ssize(textures) ? textures[piece.imageFileIndex].get() : nullptr;
        if (!texture || opacity == 0)
            continue;
        // Skipped pieces leave the current texture as it is, so the material is set again only
        // when a drawn piece changes it.
        if (texture != current) {
            current = texture;
            texel = {1.0f / texture->getPixelWidth(), 1.0f / texture->getPixelHeight()};
            renderer.setMaterial(texture, texture->hasPremultipliedAlpha() ? look.blend : kBlendStraight,
                                 look.program);
        }
        // The area is scaled in a copy, since the stored one must stay in pixels for the next
        // draw. With a texture 256 pixels wide, pixel 64 becomes 0.25.
        Quad quad = piece.quad;
        const TextureArea& pixels = piece.quad.area;
        quad.area = {pixels.left * texel.x, pixels.top * texel.y, pixels.right * texel.x,
                     pixels.bottom * texel.y};
        calColor(quad, look.color, opacity, *texture);
        renderer.draw(quad, toWorld);
    }
}
