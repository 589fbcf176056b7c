#pragma once

#include "engine/gfx/Texture.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Turns picture paths into textures. Pictures ship in the game's own containers, "a.p" for "a.png" and "a.j"
// for "a.jpg"; the plain file is the fallback. The engine's texture cache owns the textures.
class TextureManager {
public:
    static TextureManager* getInstance();
    static void destoryInstance();

    // Null when the picture is missing or damaged.
    engine::Texture* cacheTexture(const std::string& path);
    engine::Texture* decodeTextureFile(const std::string& fullPath);
    // The picture file restored from a container; empty when the container is damaged.
    static std::vector<uint8_t> decodeTextureData(std::span<const uint8_t> data,
                                                  const std::string& extension);

    // Empty for a path that names neither a PNG nor a JPEG.
    static std::string containerPath(const std::string& path);
};
