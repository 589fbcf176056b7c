#pragma once

#include "battle/entities/EntityDelegates.h"
#include "engine/scene/Node.h"
#include "screens/hangar/PlaneCarousel.h"

#include <vector>

class WeaponBulletAnim;

// The selected plane, live above the carousel: it fires at nothing, in its normal form and in its energy form
// by turns. The node stays at its parent's origin.
class PlaneDemonstration : public engine::Node, public PlaneAttackPointDelegate {
public:
    static PlaneDemonstration* create(int planeId) { return engine::make<PlaneDemonstration>(planeId); }
    bool init(int planeId);

    void cycle(float dt);
    // Slides the plane out and the other one in.
    void checkMovePlane(int planeId, PlaneCarousel::Turn direction);
    // Starts the normal phase over; a plane that is in its energy form stays in it.
    void restartPhase();

    void addWeaponBullet(WeaponBullet* shot) override;

private:
    using Node::init;

    XPlane* addPlane(int planeId, float x);
    void addFiringPlane(int planeId);
    void addNewPlaneOver(int planeId);
    void cyclePhase();
    void cycleShot(WeaponBullet* shot, float dt);
    void cycleLaserEffects();
    void killShots();
    int bankIndex() const;

    // Children. A plane is null when it cannot be loaded, the incoming one also between swaps.
    XPlane* m_plane = nullptr;
    XPlane* m_incomingPlane = nullptr;
    std::vector<WeaponBullet*> m_shots;
    std::vector<WeaponBulletAnim*> m_laserEffects;
    int m_phaseFrames = 0;
    bool m_energyPhase = false;
};
