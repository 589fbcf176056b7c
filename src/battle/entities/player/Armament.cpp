/*
 * Keeps the gun records of both weapons by group and builds live guns from one group on demand.
 * load() fills the groups and must come before select(), which replaces the guns in use with new
 * ones. cycle() and reset() work on those guns alone.
 */
#include "battle/entities/player/Armament.h"

#include "battle/entities/AttackAble.h"
#include "battle/entities/player/PlaneAttackPoint.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "gamedata/tables/GameData.h"

void Armament::load(int mainWeaponId, int energyWeaponId)
{
    const GameData* tables = GameData::sharedGameData();
    for (int group = 0; group < std::ssize(m_groups); ++group) {
        m_groups[group].clear();
        // Group 6, for instance, is not below 4, so it takes the energy weapon at grade 6 % 4 = 2.
        const int weaponId = group < kGradeCount ? mainWeaponId : energyWeaponId;
        const WeaponBulletIndex* index = tables->getWeaponBulletIndex(weaponId, group % kGradeCount);
        if (!index)
            continue;
        for (int id : index->weaponBulletIds) {
            if (WeaponBulletData* record = tables->getWeaponBulletDatas().row(id))
                m_groups[group].emplace_back(record);
        }
    }
}

void Armament::select(int group, AttackAble* owner, bool mirror, PlaneAttackPointDelegate* delegate)
{
    m_guns.clear();
    if (group < 0 || group >= std::ssize(m_groups))
        return;
    for (WeaponBulletData* record : m_groups[group]) {
        PlaneAttackPoint* gun = PlaneAttackPoint::create(owner, record, mirror, kMainWeapon, false);
        gun->setDelegate(delegate);
        m_guns.emplace_back(gun);
    }
}

bool Armament::cycle(float rotation)
{
    bool firing = false;
    for (PlaneAttackPoint* gun : m_guns) {
        gun->cycle(0, rotation);
        // Every gun is stepped before the answer is given.
        firing |= gun->getShootPauseTime() == 0;
    }
    return firing;
}

void Armament::reset()
{
    for (PlaneAttackPoint* gun : m_guns)
        gun->reset();
}
