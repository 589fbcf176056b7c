#pragma once

#include "engine/core/Object.h"

#include <array>
#include <vector>

class AttackAble;
class PlaneAttackPoint;
class PlaneAttackPointDelegate;
struct WeaponBulletData;

// The weapons of the plane or of a wingman: eight groups of gun records, and the guns of the group in use.
// Groups 0 to 3 are the grades of the main weapon, 4 to 7 those of the energy weapon.
class Armament {
public:
    static constexpr int kGradeCount = 4;

    // A grade without an index row is an empty group, and an id outside the table no gun.
    void load(int mainWeaponId, int energyWeaponId);
    void select(int group, AttackAble* owner, bool mirror, PlaneAttackPointDelegate* delegate);
    // Steps the guns, and answers whether any of them is firing rather than pausing between bursts.
    bool cycle(float rotation);
    void reset();

private:
    std::array<std::vector<engine::Ref<WeaponBulletData>>, 2 * kGradeCount> m_groups;
    std::vector<engine::Ref<PlaneAttackPoint>> m_guns;
};
