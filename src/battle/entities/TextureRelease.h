#pragma once

#include "engine/core/Object.h"

#include <string>

// Takes the textures of a resource key out of the cache at the end of the frame, unless something else holds
// them by then. A removed sprite lives, and keeps its texture, until that moment.
class TextureRelease : public engine::Object {
public:
    // Call it after the sprites have been removed.
    static void atEndOfFrame(std::string key) { engine::pooled<TextureRelease>(std::move(key)); }

    explicit TextureRelease(std::string key) : m_key(std::move(key)) {}
    ~TextureRelease() override;

private:
    std::string m_key;
};
