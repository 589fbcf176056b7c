/*
 * Puts one picture and three engine flames into a single sprite, so that moving or scaling the
 * sprite carries the whole flight. The flames share a batch that lies above the picture.
 */
#include "screens/title/PlaneExhibition1.h"

#include "engine/nodes/ParticleBatch.h"
#include "engine/nodes/ParticleSystem.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

constexpr const char* kFlame = "particle/ui-fengmian-zhuhuo.plist";
constexpr Point kLeaderEngine{-62, -35};
constexpr Point kEscortEngines[] = {{-255, -18}, {-205, 95}};
constexpr int kPictureZ = 1;
constexpr int kFlameZ = 3;

} // namespace

bool PlaneExhibition1::init()
{
    if (!XSprite::init())
        return false;
    layout::addSprite(this, "gameUI/mainMenuUI/p01.png", {}, kPictureZ);
    Node* flames = layout::add(this, ParticleBatch::create(nullptr), {}, kFlameZ);
    // Only the leader's flame is set to Grouped; the escorts' flames keep the default type.
    layout::addParticles(flames, kFlame, kLeaderEngine)
        ->setPositionType(ParticleSystem::PositionType::Grouped);
    for (const Point engine : kEscortEngines)
        layout::addParticles(flames, kFlame, engine);
    return true;
}
