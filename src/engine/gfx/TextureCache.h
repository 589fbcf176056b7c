#pragma once

#include "engine/core/Object.h"
#include "engine/gfx/Texture.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Holds every loaded texture under its full path. A key may be given as a resource path or as a full path;
// a texture stays until it is removed, or until removeUnused() finds that nothing else holds it.
class TextureCache {
public:
    static TextureCache& instance();

    Texture* find(const std::string& key) const;
    // The cached texture, else the picture file decoded and cached; null when that fails.
    Texture* load(const std::string& path);
    // Caches the texture, which may be null, and returns it.
    Texture* add(const std::string& key, Texture* texture);

    // Every cached texture, in no order.
    std::vector<Texture*> textures() const;
    void remove(const Texture* texture);
    void removeUnused();
    void clear() { m_textures.clear(); }
    void logReport() const;

private:
    std::unordered_map<std::string, Ref<Texture>> m_textures;
};

} // namespace engine
