/*
 * Builds a particle system from a particle list. create() goes through the manager's cache, while
 * the initWithDictionary() overloads parse the list on each call; both ways end in setUp(), which
 * rejects missing settings, then applies position and texture. A null texture is accepted there.
 */
#include "services/graphics/ParticleSystemQuad.h"

#include "engine/gfx/TextureCache.h"
#include "engine/io/Inflate.h"
#include "services/graphics/ParticleSystemManager.h"
#include "services/storage/ZtBase64.h"

using namespace engine;

namespace {

constexpr char kStandardAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

Texture* decodeEmbeddedTexture(std::string base64)
{
    // Drops spaces, line breaks and other characters up to code 32, so wrapped text reaches the
    // decoder as one run; the unsigned type keeps bytes above 127 from counting as negative.
    std::erase_if(base64, [](unsigned char character) { return character <= ' '; });
    const std::string compressed = ztlib::ZtBase64(kStandardAlphabet).base64Decode(base64);
    const std::optional<Bytes> file = inflate(Bytes(compressed.begin(), compressed.end()));
    return file ? Texture::decode(*file) : nullptr;
}

} // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& path, const std::string& texturePath)
{
    auto* system = pooled<ParticleSystemQuad>();
    return system->initWithFile(path, texturePath) ? system : nullptr;
}

bool ParticleSystemQuad::initWithFile(const std::string& path, const std::string& texturePath)
{
    const ParticleObject* entry =
        ParticleSystemManager::getInstance()->cacheParticleObject(path, texturePath);
    return entry && setUp(entry->settings, entry->dictionary, entry->texture);
}

bool ParticleSystemQuad::initWithDictionary(const PropertyList& dictionary, Texture* texture)
{
    return setUp(ParticleSystemManager::readSettings(dictionary), dictionary, texture);
}

bool ParticleSystemQuad::initWithDictionary(const PropertyList& dictionary, const std::string& folder)
{
    Texture* texture = ParticleSystemManager::getTextureByParticleDict(dictionary, folder);
    const std::string& embedded = dictionary.text("textureImageData");
    // The embedded image is a fallback: a texture found in the folder wins, and a list with
    // neither goes on with a null texture.
    if (!texture && !embedded.empty()) {
        // Cached under the path that the missing file would have had.
        texture = TextureCache::instance().add(ParticleSystemManager::texturePathOf(dictionary, folder),
                                               decodeEmbeddedTexture(embedded));
        if (!texture)
            return false;
    }
    return initWithDictionary(dictionary, texture);
}

bool ParticleSystemQuad::setUp(const std::optional<ParticleSettings>& settings,
                               const PropertyList& dictionary, Texture* texture)
{
    if (!settings || !init(*settings))
        return false;
    setPosition(dictionary.number("sourcePositionx"), dictionary.number("sourcePositiony"));
    setTexture(texture);
    return true;
}
