/*
 * Keeps its child sprites on one common blend. addChild() gives the current blend to a newcomer,
 * replacing its own, and setBlend() passes a new one to the direct children already there.
 * Children that are not sprites are left as they are.
 */
#include "engine/nodes/SpriteBatch.h"

#include "engine/nodes/Sprite.h"

namespace engine {

bool SpriteBatch::init(Texture* texture)
{
    if (!texture)
        return false;
    m_texture = texture;
    m_blend = texture->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendStraight;
    return true;
}

void SpriteBatch::setBlend(Blend blend)
{
    m_blend = blend;
    for (Node* child : getChildren())
        passBlendTo(child);
}

void SpriteBatch::addChild(Node* child, int z, int tag)
{
    Node::addChild(child, z, tag);
    passBlendTo(child);
}

void SpriteBatch::passBlendTo(Node* child) const
{
    if (auto* sprite = dynamic_cast<Sprite*>(child))
        sprite->setBlend(m_blend);
}

} // namespace engine
