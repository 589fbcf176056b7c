#pragma once

#include "engine/gfx/Texture.h"
#include "engine/io/PropertyList.h"
#include "engine/nodes/ParticleSettings.h"

#include <optional>
#include <string>
#include <unordered_map>

// A particle description, read once: its list, the settings in it (none when they are not valid), and its
// texture, which may be null.
struct ParticleObject {
    engine::PropertyList dictionary;
    std::optional<engine::ParticleSettings> settings;
    engine::Ref<engine::Texture> texture;
    std::string path;
};

// Keeps every particle description under the path it was first asked for, until the manager is destroyed.
// Those of the menus are read when the manager is made.
class ParticleSystemManager {
public:
    static ParticleSystemManager* getInstance();
    static void destoryInstance();

    const ParticleObject* getParticleObject(const std::string& path) const;
    bool isCachedParticleObject(const std::string& path) const { return m_objects.contains(path); }
    // Null when the list cannot be read. Without a texture path, the list names its texture.
    const ParticleObject* cacheParticleObject(const std::string& path, const std::string& texturePath = "");

    // The list's texture, looked for in the folder; null when there is none.
    static engine::Texture* getTextureByParticleDict(const engine::PropertyList& dictionary,
                                                     const std::string& folder);
    static std::string texturePathOf(const engine::PropertyList& dictionary, const std::string& folder);
    // Nothing for an unknown emitter type.
    static std::optional<engine::ParticleSettings> readSettings(const engine::PropertyList& list);

private:
    void init();

    std::unordered_map<std::string, ParticleObject> m_objects;
};
