/*
 * Runs the live plane above the carousel, with its shots and laser effects. cycle advances the
 * plane and its phase, drops dead shots, moves the rest and then lets the effects follow the
 * plane. checkMovePlane slides two planes across, and addNewPlaneOver then replaces both with a
 * fresh one. Shots and effects are first marked dead and leave their lists and the scene later, in
 * cycle.
 */
#include "screens/hangar/PlaneDemonstration.h"

#include "battle/entities/player/WeaponBullet.h"
#include "battle/entities/player/WeaponBulletAnim.h"
#include "battle/entities/player/XPlane.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/Frames.h"

using namespace engine;

namespace {

enum ZOrder { kShotZ, kPlaneZ, kLaserEffectZ };
constexpr float kAboveCenter = 200;
constexpr int kWeaponUpgrades = 3;
constexpr double kNormalSeconds = 4;
constexpr double kEnergySeconds = 2.4;
constexpr float kSwapSeconds = 0.2f;
constexpr int kSideMargin = 100;
constexpr int kTopMargin = 40;
constexpr int kLevelFlightTile = 2;

template <class Entity>
void removeDead(std::vector<Entity*>& entities)
{
    // The predicate also takes the entity out of the scene. isDead is read first because the
    // entity may be gone after removeFromParent.
    std::erase_if(entities, [](Entity* entity) {
        const bool dead = entity->isDead();
        if (dead)
            entity->removeFromParent();
        return dead;
    });
}

} // namespace

bool PlaneDemonstration::init(int planeId)
{
    WeaponBullet::purgeCache();
    addFiringPlane(planeId);
    return true;
}

// Returns null when the plane cannot be created, and the callers must allow for that.
XPlane* PlaneDemonstration::addPlane(int planeId, float x)
{
    XPlane* plane = XPlane::create(this, planeId);
    if (!plane)
        return nullptr;
    addChild(plane, kPlaneZ);
    plane->initPos({x, Common::viewCenter().y + kAboveCenter});
    plane->shieldOff();
    plane->upgradeWeapon(kWeaponUpgrades);
    return plane;
}

void PlaneDemonstration::addFiringPlane(int planeId)
{
    m_plane = addPlane(planeId, Common::viewCenter().x);
    if (m_plane)
        m_plane->upgradeWingman();
}

// Must not be called again before the swap is over, since m_incomingPlane holds a single plane.
// The carousel's turn lock of 0.3 s outlasts the 0.2 s of the slide.
void PlaneDemonstration::checkMovePlane(int planeId, PlaneCarousel::Turn direction)
{
    killShots();
    // Both planes move by this same offset. For Next in a view 480 wide it is -480: the incoming
    // plane starts at 240 + 480 = 720 and ends at 240, while the old one ends at -240.
    const Point slide(direction == PlaneCarousel::Turn::Next ? -Common::viewWidth() : Common::viewWidth(), 0);
    m_incomingPlane = addPlane(planeId, Common::viewCenter().x - slide.x);
    for (XPlane* plane : {m_plane, m_incomingPlane}) {
        if (plane) {
            plane->setPauseShoot(true);
            plane->runAction(act::moveTo(kSwapSeconds, slide));
        }
    }
    runAction(
        act::sequence({act::delay(kSwapSeconds), act::call([this, planeId] { addNewPlaneOver(planeId); })}));
}

// Entities must stand at their parent's origin to fire, so a fresh plane takes the place of the one that slid
// in.
void PlaneDemonstration::addNewPlaneOver(int planeId)
{
    // Shots may have been added since the slide began. Killed here, they are removed by the next
    // cycle before cycleShot could ask for an owner that is gone.
    killShots();
    for (XPlane* plane : {m_plane, std::exchange(m_incomingPlane, nullptr)}) {
        if (plane) {
            plane->setPauseShoot(false);
            plane->die();
            plane->removeFromParent();
        }
    }
    // Overwrites m_plane even when creation fails, so it does not keep pointing at the plane just
    // removed.
    addFiringPlane(planeId);
}

void PlaneDemonstration::restartPhase()
{
    m_phaseFrames = 0;
    m_energyPhase = false;
}

void PlaneDemonstration::addWeaponBullet(WeaponBullet* shot)
{
    addChild(shot, kShotZ);
    m_shots.push_back(shot);
}

void PlaneDemonstration::cycle(float dt)
{
    if (m_plane) {
        m_plane->cycle(dt);
        cyclePhase();
    }
    // Comes before the loop so that shots killed by a phase change or a swap are not cycled again.
    // A shot that dies inside the loop stays in the list until the next cycle.
    removeDead(m_shots);
    for (WeaponBullet* shot : m_shots)
        cycleShot(shot, dt);
    cycleLaserEffects();
}

void PlaneDemonstration::cyclePhase()
{
    // The limit belongs to the phase now running: 4 s for normal and 2.4 s for energy, which at 60
    // frames a second would be 240 and 144 frames.
    if (++m_phaseFrames < frames::fromSeconds(m_energyPhase ? kEnergySeconds : kNormalSeconds))
        return;
    m_phaseFrames = 0;
    m_energyPhase = !m_energyPhase;
    killShots();
    // After restartPhase the plane may still be in its energy form when the energy phase comes
    // round. It then only needs its attack points reset.
    if (!m_energyPhase)
        m_plane->deEnergy();
    else if (!m_plane->isEnergy())
        m_plane->energy();
    else
        m_plane->resetAttackPoints(); // A laser fires only once unless its gun is reset.
}

void PlaneDemonstration::cycleShot(WeaponBullet* shot, float dt)
{
    if (shot->isLaser()) {
        shot->setPosByOwner();
        if (shot->needsBlastEffect()) {
            // m_plane is not null here: a swap kills the old shots, and cycle drops them before
            // this runs.
            if (auto* effect =
                    WeaponBulletAnim::create(shot, m_plane->getPosX(), m_plane->getPosY(), bankIndex())) {
                shot->setBlastEffect(effect);
                addChild(effect, kLaserEffectZ);
                m_laserEffects.push_back(effect);
            }
        }
        if (!shot->isThrough())
            shot->setLaserAEScissor();
    }
    shot->cycle(dt);
    // Lasers are exempt from the bounds, as they are placed by their owner. Other shots die once
    // they leave an area inset by 100 at each side and 40 at the top.
    if (!shot->isLaser() && !shot->isInView(kSideMargin, 0, Common::viewWidth() - 2 * kSideMargin,
                                            Common::viewHeight() - kTopMargin))
        shot->die();
}

void PlaneDemonstration::cycleLaserEffects()
{
    for (WeaponBulletAnim* effect : m_laserEffects) {
        effect->cycle();
        // Without a plane the effects still run on, so they can end and be removed below.
        if (!m_plane)
            continue;
        effect->setPos(m_plane->getPosX(), m_plane->getPosY());
        if (effect->isAttached())
            effect->setCurIndex(bankIndex());
    }
    removeDead(m_laserEffects);
}

void PlaneDemonstration::killShots()
{
    for (WeaponBullet* shot : m_shots)
        shot->die();
}

int PlaneDemonstration::bankIndex() const
{
    // Level flight gives 0, and the sign tells the side of the bank: tile 4 gives 2 and tile 0
    // gives -2.
    return m_plane->getCurTileID() - kLevelFlightTile;
}
