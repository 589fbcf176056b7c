/*
 * Builds a particle system for each usable split row of a group, adds it to the caller's batch and
 * then treats them all as one effect. Each system draws its frame from the batch's texture.
 * cycle() watches the systems and, once none is active, takes them out of the batch and marks the
 * effect dead; m_systems keeps references to them throughout.
 */
#include "battle/entities/effects/ParticleSprite.h"

#include "engine/io/PropertyList.h"
#include "engine/nodes/ParticleBatch.h"
#include "gamedata/records/effects/ParticleData.h"
#include "gamedata/tables/GameData.h"
#include "services/graphics/ParticleSystemQuad.h"

#include <algorithm>
#include <cstdio>
#include <map>

using namespace engine;

namespace {

const std::string kParticleFolder = "particle/";
const std::string kPackFolder = "particle/pack/";

} // namespace

bool ParticleSprite::init(ParticleBatch* batch, const ParticleGroupData* group)
{
    if (!batch || !group)
        return false;
    for (int splitId : group->splitIds) {
        if (const ParticleSplitData* split = GameData::sharedGameData()->particleSplitDatas.row(splitId))
            addSystem(batch, *split);
    }
    return true;
}

void ParticleSprite::addSystem(ParticleBatch* batch, const ParticleSplitData& split)
{
    auto* system =
        ParticleSystemQuad::create(kParticleFolder + split.plistName, kPackFolder + split.textureFile);
    if (!system)
        return;
    // A batch draws with a single texture, so the system must switch to it, and to its own frame
    // within it, before it is added.
    system->setTextureWithRect(batch->getTexture(),
                               getTextureRect(kPackFolder + split.packFile, split.frameName));
    batch->addChild(system);
    m_systems.emplace_back(system);
}

Rect ParticleSprite::getTextureRect(const std::string& framesFile, const std::string& frameName)
{
    static std::map<std::string, PropertyList> frameLists;
    auto list = frameLists.find(framesFile);
    // A list that fails to load is stored as an empty one, so the file is not tried again.
    if (list == frameLists.end())
        list = frameLists.emplace(framesFile, PropertyList::load(framesFile).value_or(PropertyList())).first;

    const std::string& text = list->second.dictionary("frames").dictionary(frameName).text("frame");
    Rect rect;
    // "{{2,3},{40,50}}" gives x 2, y 3, width 40 and height 50. Blanks in the pattern also match
    // no blank at all.
    const int fields =
        std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f", &rect.x, &rect.y, &rect.width, &rect.height);
    return fields == 4 ? rect : Rect();
}

void ParticleSprite::cycle(float)
{
    // With no systems at all nothing is active, so the effect dies on its first cycle.
    if (m_dead || std::ranges::any_of(m_systems, [](ParticleSystem* system) { return system->isActive(); }))
        return;
    for (ParticleSystem* system : m_systems)
        system->removeFromParent();
    m_dead = true;
}

void ParticleSprite::setPos(Point position)
{
    for (ParticleSystem* system : m_systems)
        system->setPosition(position);
}

void ParticleSprite::setDuration(float seconds)
{
    for (ParticleSystem* system : m_systems)
        system->setDuration(seconds);
}

void ParticleSprite::setZorder(int z)
{
    for (ParticleSystem* system : m_systems)
        system->setZOrder(z);
}
