/*
 * Computes the clip that follows the scale of a sprite's ancestors, picks single cells from a
 * texture laid out as a grid, and gives scales relative to the interface scale. visit() runs
 * applyRelativeScissor() when only the relative clip is set.
 */
#include "services/graphics/XSprite.h"

#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"
#include "services/Common.h"

using namespace engine;

Texture* XSprite::createGifToJpgTexture(const std::string& path)
{
    return TextureCache::instance().load(path);
}

void XSprite::applyRelativeScissor() const
{
    const float viewScale = Common::scissorScale();
    float scale = viewScale;
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        scale *= std::abs(ancestor->getScale());

    const Rect& rect = m_relativeScissorRect;
    // Half of the lost size is added to the corner, which keeps the centre in place. With a view
    // scale of 2, one ancestor at 0.5 and a width of 100, the box shrinks from 200 to 100 pixels
    // and moves right by 50.
    const float shrink = (viewScale - scale) * 0.5f;
    Renderer::instance().setScissorPixels(
        static_cast<int>(viewScale * rect.x + viewScale * Common::viewOffX() + shrink * rect.width),
        static_cast<int>(viewScale * rect.y + viewScale * Common::viewOffY() + shrink * rect.height),
        static_cast<int>(scale * rect.width), static_cast<int>(scale * rect.height));
}

void XSprite::setTile(int index, int tileWidth, int tileHeight)
{
    selectTile(index, tileWidth, tileHeight, false);
}

void XSprite::setReverseTitle(int index, int tileWidth, int tileHeight)
{
    selectTile(index, tileWidth, tileHeight, true);
}

void XSprite::selectTile(int index, int tileWidth, int tileHeight, bool reversed)
{
    if (!getTexture())
        return;
    const Rect whole = getTexture()->getBounds();
    // A negative index shows the whole texture. A tile size of zero or less shows nothing and must
    // not reach the divisions below.
    if (index < 0 || tileWidth <= 0 || tileHeight <= 0) {
        setTextureRect(index < 0 ? whole : Rect());
        return;
    }
    const float columns = whole.width / tileWidth;
    // In a 128 by 128 texture with tiles of 32, index 5 is column 1 of row 1, so the corner is
    // (32, 32); counted backwards it is (64, 64).
    Point corner(std::fmod(static_cast<float>(index), columns) * tileWidth,
                 std::floor(index / columns) * tileHeight);
    if (reversed)
        corner = Point(whole.width - tileWidth, whole.height - tileHeight) - corner;
    setTextureRect({corner, Size(tileWidth, tileHeight)});
}

float XSprite::getGameScale() const
{
    return getScale() / Common::uiScale();
}

float XSprite::getGameScaleX() const
{
    return getScaleX() / Common::uiScale();
}

float XSprite::getGameScaleY() const
{
    return getScaleY() / Common::uiScale();
}
