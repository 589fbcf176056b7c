/*
 * Gives the key's textures up when the object itself dies.
 */
#include "battle/entities/TextureRelease.h"

#include "anim/AnimationElement.h"

TextureRelease::~TextureRelease()
{
    AnimationElement::removeResourceForKey(m_key);
}
