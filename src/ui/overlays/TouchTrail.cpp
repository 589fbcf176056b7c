/*
 * Keeps one particle emitter under the finger, inside a batch node that attachTo() must create
 * before showAt() or clear() is used.
 */
#include "ui/overlays/TouchTrail.h"

#include "engine/nodes/ParticleBatch.h"
#include "services/graphics/ParticleSystemManager.h"
#include "services/graphics/ParticleSystemQuad.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

constexpr const char* kTrailParticles = "particle/drag.plist";
constexpr float kRunOutSeconds = 0.3f;

} // namespace

void TouchTrail::attachTo(Node* layer, int z)
{
    const ParticleObject* list = ParticleSystemManager::getInstance()->cacheParticleObject(kTrailParticles);
    m_batch = ParticleBatch::create(list ? list->texture.get() : nullptr);
    layer->addChild(m_batch, z);
}

void TouchTrail::showAt(Point point)
{
    if (m_trail) {
        m_trail->setPosition(point);
        return;
    }
    clear();
    m_trail = layout::addParticles(m_batch, kTrailParticles, point, 1);
    m_trail->setAutoRemoveOnFinish(false);
    // Sparks already emitted stay where they are while the emitter moves on.
    m_trail->setPositionType(ParticleSystem::PositionType::Free);
}

void TouchTrail::letGo()
{
    // Emits for another 0.3 seconds. As the pointer is given up, the next showAt() begins a new
    // trail, and cycle() no longer looks after this one.
    if (m_trail)
        std::exchange(m_trail, nullptr)->setDuration(kRunOutSeconds);
}

void TouchTrail::clear()
{
    m_batch->removeAllChildren();
    m_trail = nullptr;
}

void TouchTrail::stopEmitting()
{
    if (m_trail)
        m_trail->stopSystem();
}

void TouchTrail::cycle()
{
    if (m_trail && !m_trail->isActive())
        m_batch->removeChild(std::exchange(m_trail, nullptr));
}
