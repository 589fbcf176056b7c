/*
 * Looks up named sprite frames and drops those that nothing outside the cache holds.
 */
#include "engine/gfx/SpriteFrame.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance()
{
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const
{
    const auto entry = m_frames.find(name);
    return entry == m_frames.end() ? nullptr : entry->second.get();
}

void SpriteFrameCache::removeUnused()
{
    // A count of 1 is the map's own Ref.
    std::erase_if(m_frames, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace engine
