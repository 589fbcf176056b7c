#pragma once

#include "engine/nodes/ParticleSystem.h"

#include <optional>
#include <string>

namespace engine {
class PropertyList;
}

// The game's particle system, set up from a description that ParticleSystemManager keeps.
class ParticleSystemQuad : public engine::ParticleSystem {
public:
    // Null when the list is missing or not valid. Without a texture path, the list names its texture.
    static ParticleSystemQuad* create(const std::string& path, const std::string& texturePath = "");

    bool initWithFile(const std::string& path, const std::string& texturePath);
    bool initWithDictionary(const engine::PropertyList& dictionary, engine::Texture* texture);

    // Not used by the game: finds the texture in the folder, or embedded in the list.
    bool initWithDictionary(const engine::PropertyList& dictionary, const std::string& folder);

private:
    bool setUp(const std::optional<engine::ParticleSettings>& settings,
               const engine::PropertyList& dictionary, engine::Texture* texture);
};
