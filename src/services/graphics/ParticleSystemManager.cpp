/*
 * Loads particle property lists, turns each into engine settings and a texture, and keeps the
 * result by path. The first getInstance() call reads the menu lists; other lists enter through
 * cacheParticleObject(), which looks in the map, then loads, finds the texture and parses. Entries
 * are not removed singly, so the returned pointers stay valid until destoryInstance(). A list that
 * cannot be loaded leaves no entry and is tried again on the next request, while one with an
 * unknown emitter type is stored without settings.
 */
#include "services/graphics/ParticleSystemManager.h"

#include "engine/io/Files.h"
#include "services/graphics/TextureManager.h"

#include <algorithm>

using namespace engine;

namespace {

ParticleSystemManager* instance = nullptr;

constexpr const char* kMenuParticles[] = {
    "particle/ui-fengmian-logo.plist",
    "particle/ui-fengmian-piaoxue.plist",
    "particle/ui-fengmian-yan.plist",
    "particle/ui-fengmian-zhuhuo.plist",
    "particle/ui-zhantai.plist",
    "particle/ui-choujiang-wulianchou.plist",
    "particle/ui-choujiang-zi01.plist",
    "particle/ui-choujiang-zi02.plist",
    "particle/drag.plist",
    "particle/ui-15libao-huangdian.plist",
    "particle/ui-15libao-huo.plist",
    "particle/ui-15libao-huoxing.plist",
    "particle/ui-15libao-ziguang.plist",
    "particle/ui-15libao-ziyan.plist",
    "particle/ui-29baicai-size.plist",
    "particle/ui-29libao-guangdian.plist",
    "particle/ui-29libao-huo.plist",
    "particle/ui-29libao-shuibo.plist",
    "particle/ui-29libao-wenzi.plist",
    "particle/ui-29libao-zhendangbo.plist",
    "particle/ui-29libao-zhuanguang.plist",
    "particle/ui-6libao-wenzi.plist",
    "particle/ui-huodejiemian2.plist",
    "particle/ui-huodejiemian3.plist",
    "particle/ui-fengmian-logo2.plist",
    "particle/ui-newfengmian-lanxing.plist",
    "particle/ui-newfengmian-logoguang.plist",
    "particle/ui-newfengmian-logohuo.plist",
    "particle/ui-newfengmian-logozi.plist",
    "particle/ui-newfengmian-wenzi.plist",
};

enum EmitterType { kGravityEmitter = 0, kRadiusEmitter = 1 };

// Keeps the emission rate finite for a list without a life span.
constexpr float kShortestLife = 0.001f;

// Up to and including the last '/'.
std::string folderOf(const std::string& path)
{
    // Without a '/', rfind() gives npos and adding 1 wraps to 0, so the folder is empty;
    // "particle/drag.plist" gives "particle/".
    return path.substr(0, path.rfind('/') + 1);
}

ParticleSettings::Spread readSpread(const PropertyList& list, const std::string& key)
{
    return {list.number(key), list.number(key + "Variance")};
}

std::array<ParticleSettings::Spread, 4> readColor(const PropertyList& list, const std::string& key)
{
    const auto channel = [&](const char* name) -> ParticleSettings::Spread {
        // The channel name comes last in both keys, as in "startColorRed" and
        // "startColorVarianceRed", so readSpread() does not fit.
        return {list.number(key + name), list.number(key + "Variance" + name)};
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

void readGravityMode(const PropertyList& list, ParticleSettings& settings)
{
    settings.mode = ParticleSettings::Mode::Gravity;
    settings.gravity = {list.number("gravityx"), list.number("gravityy")};
    settings.speed = readSpread(list, "speed");
    // These variance keys shorten the name to "Accel", so readSpread() would ask for the wrong
    // key.
    settings.radialAcceleration = {list.number("radialAcceleration"), list.number("radialAccelVariance")};
    settings.tangentialAcceleration = {list.number("tangentialAcceleration"),
                                       list.number("tangentialAccelVariance")};
    settings.rotationIsDirection = list.integer("rotationIsDir") != 0;
}

void readRadiusMode(const PropertyList& list, ParticleSettings& settings)
{
    settings.mode = ParticleSettings::Mode::Radius;
    settings.startRadius = readSpread(list, "maxRadius");
    // Only the start radius is read with a variance; the end radius gets a variance of zero.
    settings.endRadius = {list.number("minRadius"), 0};
    settings.turnPerSecond = readSpread(list, "rotatePerSecond");
}

} // namespace

ParticleSystemManager* ParticleSystemManager::getInstance()
{
    if (!instance) {
        instance = new ParticleSystemManager;
        instance->init();
    }
    return instance;
}

void ParticleSystemManager::destoryInstance()
{
    // The pointer is cleared as well, so a later getInstance() builds a new manager and reads the
    // menu lists again.
    delete std::exchange(instance, nullptr);
}

void ParticleSystemManager::init()
{
    for (const char* path : kMenuParticles)
        cacheParticleObject(path);
}

const ParticleObject* ParticleSystemManager::getParticleObject(const std::string& path) const
{
    const auto entry = m_objects.find(path);
    return entry == m_objects.end() ? nullptr : &entry->second;
}

const ParticleObject* ParticleSystemManager::cacheParticleObject(const std::string& path,
                                                                 const std::string& texturePath)
{
    // A path already cached keeps its first texture; a different texturePath in a later call is
    // ignored.
    if (const ParticleObject* cached = getParticleObject(path))
        return cached;
    const std::optional<PropertyList> list = PropertyList::load(path);
    if (!list)
        return nullptr;
    Texture* texture = texturePath.empty() ? getTextureByParticleDict(*list, folderOf(Files::fullPath(path)))
                                           : TextureManager::getInstance()->cacheTexture(texturePath);
    // Growth of an unordered_map does not move its elements, so pointers handed out earlier
    // survive later insertions.
    return &m_objects.emplace(path, ParticleObject{*list, readSettings(*list), texture, path}).first->second;
}

std::string ParticleSystemManager::texturePathOf(const PropertyList& dictionary, const std::string& folder)
{
    const std::string& name = dictionary.text("textureFileName");
    // The folder in the name is replaced, not appended to: "a/fire.png" in "particle/" becomes
    // "particle/fire.png".
    return name.empty() || folder.empty() ? name : folder + name.substr(folderOf(name).size());
}

Texture* ParticleSystemManager::getTextureByParticleDict(const PropertyList& dictionary,
                                                         const std::string& folder)
{
    const std::string path = texturePathOf(dictionary, folder);
    if (path.empty())
        return nullptr;
    // A list that is only drawn from a batch's texture need not have its own.
    const bool notesMissing = Files::notesMissing();
    Files::setNotesMissing(false);
    Texture* texture = TextureManager::getInstance()->cacheTexture(path);
    // Puts back the caller's setting instead of plain true, so a caller that had switched notes
    // off keeps them off.
    Files::setNotesMissing(notesMissing);
    return texture;
}

std::optional<ParticleSettings> ParticleSystemManager::readSettings(const PropertyList& list)
{
    ParticleSettings settings;
    settings.maxParticles = list.integer("maxParticles");
    settings.angle = readSpread(list, "angle");
    settings.duration = list.number("duration");
    // The numbers in the list have to match the values of BlendFactor, since they are cast
    // directly.
    settings.blend = {static_cast<BlendFactor>(list.integer("blendFuncSource")),
                      static_cast<BlendFactor>(list.integer("blendFuncDestination"))};
    settings.startColor = readColor(list, "startColor");
    settings.endColor = readColor(list, "finishColor");
    settings.startSize = readSpread(list, "startParticleSize");
    settings.endSize = readSpread(list, "finishParticleSize");
    settings.positionVariance = {list.number("sourcePositionVariancex"),
                                 list.number("sourcePositionVariancey")};
    settings.startSpin = readSpread(list, "rotationStart");
    settings.endSpin = readSpread(list, "rotationEnd");
    // The type decides which further keys are read; an unknown one yields no settings, and
    // ParticleSystemQuad::setUp() then fails.
    switch (list.integer("emitterType")) {
    case kGravityEmitter: readGravityMode(list, settings); break;
    case kRadiusEmitter: readRadiusMode(list, settings); break;
    default: return std::nullopt;
    }
    settings.life = readSpread(list, "particleLifespan");
    // Keeps about maxParticles alive: 100 particles with a mean life of 2 s give 50 a second. A
    // mean of 0 is taken as 0.001 s, which gives 100000.
    settings.emissionRate = settings.maxParticles / std::max(settings.life.mean, kShortestLife);
    return settings;
}
