/*
 * Draws a rectangle of a texture as one quad. The create and init variants meet in
 * initWithTexture() with a rectangle, which refuses a null texture, then sets the texture and with
 * it the blend, and last the rectangle and with it the content size. draw() reads this state
 * afresh each time, so setters need no further call to take effect.
 */
#include "engine/nodes/Sprite.h"

#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteFrame.h"

namespace engine {

Sprite::Sprite()
{
    setAnchorPoint(kAnchorCenter);
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return texture ? createWithTexture(texture, texture->getBounds()) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect)
{
    auto* sprite = pooled<Sprite>();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return frame ? createWithTexture(frame->getTexture(), frame->getRect()) : nullptr;
}

bool Sprite::initWithTexture(Texture* texture)
{
    return texture && initWithTexture(texture, texture->getBounds());
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect)
{
    if (!texture)
        return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    return frame && initWithTexture(frame->getTexture(), frame->getRect());
}

void Sprite::setTexture(Texture* texture)
{
    // Setting the same texture again keeps a blend chosen with setBlend(); a different texture
    // replaces it through updateBlend().
    if (texture == m_texture)
        return;
    m_texture = texture;
    updateBlend();
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_textureRect = rect;
    setContentSize(rect.size());
}

void Sprite::updateBlend()
{
    m_blend = m_texture && m_texture->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendStraight;
}

void Sprite::draw(const Transform& toWorld)
{
    // Leaves before the renderer is touched if nothing would be visible.
    if (!m_texture || m_textureRect.width == 0 || m_textureRect.height == 0 || getOpacity() == 0)
        return;
    TextureArea area = m_texture->areaOf(m_textureRect);
    // Swapping the texture's edges mirrors the picture, while the quad keeps its corners and so
    // its place.
    if (m_flipX)
        std::swap(area.left, area.right);
    if (m_flipY)
        std::swap(area.top, area.bottom);
    // Follows the texture's kind of alpha and not m_blend, so a blend set by hand does not change
    // how the colour is prepared.
    const Color color = quadColor(getColor(), getOpacity(), m_texture->hasPremultipliedAlpha());

    Renderer& renderer = Renderer::instance();
    renderer.setMaterial(m_texture, m_blend, m_program);
    renderer.draw(Quad::ofSize(m_textureRect.width, m_textureRect.height, area, color), toWorld);
}

} // namespace engine
