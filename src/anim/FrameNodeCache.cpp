/*
 * Keeps shared frame nodes by key and frees textures once nothing but the texture cache refers to
 * them. Reference counts decide what is unused: an entry or texture with a count of one is held by
 * its cache alone. Since frame nodes refer to their textures, nodes have to go before textures.
 */
#include "anim/FrameNodeCache.h"

#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "services/graphics/TextureManager.h"

using namespace engine;

namespace {

void removeTextureIfUnused(const std::string& name)
{
    TextureCache& cache = TextureCache::instance();
    const Texture* texture = cache.find(name);
    // A texture may be cached under its container's path instead of its own name, so both are
    // tried.
    if (!texture)
        texture = cache.find(TextureManager::containerPath(name));

    if (!texture) {
        logLine("[FrameNodeCache] remove tex fail! NULL key:%s", name.c_str());
    } else if (texture->referenceCount() > 1) {
        logLine("[FrameNodeCache] remove tex fail! rc=%d key:%s", texture->referenceCount(), name.c_str());
    } else {
        cache.remove(texture);
        logLine("[FrameNodeCache] remove tex suc! key:%s", name.c_str());
    }
}

} // namespace

FrameNodeArray* FrameNodeCache::find(const std::string& key) const
{
    const auto entry = m_arrays.find(key);
    return entry == m_arrays.end() ? nullptr : entry->second.get();
}

void FrameNodeCache::remove(const std::string& key)
{
    const FrameNodeArray* nodes = find(key);
    if (!nodes) {
        logLine("[FrameNodeCache] remove node fail: %s is NULL", key.c_str());
        return;
    }
    // Logged before the erase, which may destroy the nodes. A count above one means that someone
    // else still holds them and they live on.
    logLine("[FrameNodeCache] remove node: %s (rc=%d)", key.c_str(), nodes->referenceCount());
    m_arrays.erase(key);
}

void FrameNodeCache::removeWithTextures(const std::string& key)
{
    if (key.empty())
        return;
    // Dropping the nodes first releases their texture references; otherwise the counts would still
    // be above one and the textures would stay.
    remove(key);
    removeTextures(key);
}

std::vector<std::string> FrameNodeCache::unusedKeys() const
{
    // Keys are copied out so that callers can remove entries without disturbing a loop over the
    // map.
    std::vector<std::string> keys;
    for (const auto& [key, nodes] : m_arrays) {
        if (nodes->referenceCount() == 1)
            keys.push_back(key);
    }
    return keys;
}

void FrameNodeCache::removeTextures(const std::string& key)
{
    for (std::string rest = key; !rest.empty();) {
        // Parts are taken from the right: "a.am,p,q" gives q, then p, then a.am, which is no
        // texture. Without a comma, npos + 1 wraps to 0 and the whole rest is the last part.
        const size_t comma = rest.rfind(',');
        const std::string part = rest.substr(comma + 1);
        rest.resize(comma == std::string::npos ? 0 : comma);
        if (!part.empty() && !part.ends_with(".am"))
            removeTextureIfUnused(part);
    }
}
