/*
 * Keeps textures by full path, so that a cached picture is not read or decoded again. load() tries
 * find() first, then reads and decodes the file and passes the result to add(). Both find() and
 * add() send the key through Files::fullPath(), so a relative path and its full path meet in one
 * entry.
 */
#include "engine/gfx/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <map>

namespace engine {

TextureCache& TextureCache::instance()
{
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::find(const std::string& key) const
{
    const auto entry = m_textures.find(Files::fullPath(key));
    return entry == m_textures.end() ? nullptr : entry->second.get();
}

Texture* TextureCache::load(const std::string& path)
{
    if (Texture* cached = find(path))
        return cached;
    const std::optional<Bytes> file = Files::read(path);
    return file ? add(path, Texture::decode(*file)) : nullptr;
}

Texture* TextureCache::add(const std::string& key, Texture* texture)
{
    // A failed decode is not cached, so the next load() reads the file again.
    if (texture)
        m_textures[Files::fullPath(key)] = texture;
    return texture;
}

std::vector<Texture*> TextureCache::textures() const
{
    std::vector<Texture*> all;
    for (const auto& [key, texture] : m_textures)
        all.push_back(texture.get());
    return all;
}

void TextureCache::remove(const Texture* texture)
{
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnused()
{
    // The cache's own Ref is the 1 that remains.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::logReport() const
{
    constexpr size_t kKilobyte = 1024;
    const std::map<std::string, const Texture*> sorted(m_textures.begin(), m_textures.end());
    size_t total = 0;
    for (const auto& [key, texture] : sorted) {
        total += texture->getByteCount();
        logLine("[TextureCache] %s rc=%d %d x %d, %zu KB", key.c_str(), texture->referenceCount(),
                texture->getPixelWidth(), texture->getPixelHeight(), texture->getByteCount() / kKilobyte);
    }
    // The total is divided once, after summing: three textures of 1536 bytes show 1 KB each but 4
    // KB together.
    logLine("[TextureCache] %zu textures, %zu KB", sorted.size(), total / kKilobyte);
}

} // namespace engine
