/*
 * Ties a rectangle to the texture it lies in and keeps such pairs by name.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/gfx/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

// A rectangle of a texture, in points from its top left.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, const Rect& rect) : m_texture(texture), m_rect(rect) {}
    static SpriteFrame* create(Texture* texture, const Rect& rect)
    {
        return pooled<SpriteFrame>(texture, rect);
    }

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }

private:
    // Holding the texture keeps it alive as long as the frame, so TextureCache::removeUnused()
    // spares it until the frame is gone.
    Ref<Texture> m_texture;
    Rect m_rect;
};

// Holds sprite frames by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // A name already in use gets the new frame, and the map lets go of the old one.
    void add(const std::string& name, SpriteFrame* frame) { m_frames[name] = frame; }
    SpriteFrame* find(const std::string& name) const;
    void removeUnused();

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> m_frames;
};

} // namespace engine
