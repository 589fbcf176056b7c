/*
 * Finds records by the values they carry, where a plain index will not do. The keyed lookups scan
 * a loaded table and return new tables whose Refs keep the matching rows alive across a reload,
 * while the weapon and mode lookups lend pointers into the store.
 */
#include "gamedata/tables/BattleTables.h"

#include "gamedata/records/effects/BlastData.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "gamedata/records/stage/MapData.h"
#include "gamedata/tables/BattleSettings.h"

namespace {

template <class T, class Owner>
Table<T> rowsWithKey(const Table<T>& table, int Owner::*key, int wanted)
{
    Table<T> found;
    for (const engine::Ref<T>& row : table) {
        if (row.get()->*key == wanted)
            found.push_back(row);
    }
    return found;
}

} // namespace

// The first row with both values wins, and null means that none has them.
WeaponBulletIndex* BattleTables::getWeaponBulletIndex(int weaponId, int grade) const
{
    for (WeaponBulletIndex* index : weaponBulletIndexes) {
        if (index->weaponId == weaponId && index->grade == grade)
            return index;
    }
    return nullptr;
}

Table<MapData> BattleTables::getMapdatas(int mapGroupId) const
{
    return rowsWithKey(mapDatas, &MapData::mapGroupId, mapGroupId);
}

Table<BlastGroupData> BattleTables::getBlastGroupDatas(int groupId) const
{
    return rowsWithKey(blastGroupDatas, &BlastGroupData::groupId, groupId);
}

const Table<UniverseData>* BattleTables::getUniverseDatas(signed char mode) const
{
    switch (mode) {
    case BattleSettings::kModeNormal: return &normalUniverseDatas;
    case BattleSettings::kModeHero: return &universeDatas;
    default: return nullptr;
    }
}
