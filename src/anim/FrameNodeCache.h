#pragma once

#include "anim/FrameNode.h"

#include <string>
#include <unordered_map>
#include <vector>

// Holds frame nodes under the keys of AnimationPlayer::getKeyString(), and frees the textures a key names.
class FrameNodeCache {
public:
    FrameNodeArray* find(const std::string& key) const;
    void add(const std::string& key, FrameNodeArray* nodes) { m_arrays[key] = nodes; }
    void remove(const std::string& key);
    void removeWithTextures(const std::string& key);
    void clear() { m_arrays.clear(); }
    // The keys of the entries that only the cache holds.
    std::vector<std::string> unusedKeys() const;

    // Drops from the texture cache those of the key's textures that nothing else holds.
    static void removeTextures(const std::string& key);

private:
    std::unordered_map<std::string, engine::Ref<FrameNodeArray>> m_arrays;
};

// Gives a player class a cache of its own, with the static operations that maintain it.
template <class Player>
class FrameNodeCacheOwner {
public:
    static FrameNodeArray* frameNodesForKey(const std::string& key) { return cache().find(key); }
    static void removeResourceForKey(const std::string& key) { FrameNodeCache::removeTextures(key); }
    static void removeFrameNodesForKey(const std::string& key) { cache().remove(key); }
    static void removeFrameNodesAndResourceForKey(const std::string& key) { cache().removeWithTextures(key); }
    static void purgeFrameNodeCache() { cache().clear(); }
    static void purgeCache() { cache().clear(); }

    static void removeUnusedFrameNodes()
    {
        for (const std::string& key : cache().unusedKeys())
            cache().remove(key);
    }

    static void removeUnusedFrameNodesAndResource()
    {
        for (const std::string& key : cache().unusedKeys())
            cache().removeWithTextures(key);
    }

protected:
    static FrameNodeCache& cache()
    {
        static auto* cache = new FrameNodeCache;
        return *cache;
    }
};
