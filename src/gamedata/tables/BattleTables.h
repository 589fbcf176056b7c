/*
 * Keeps the loaded battle records and lends them out as const tables, groups or single rows.
 * GameData derives from this struct and fills the public tables; callers then pick a row or a
 * group by index, or go through a scan when the key is a field of the record. Lent pointers follow
 * the tables, so one taken before a load may be dead after it. getMapdatas() and
 * getBlastGroupDatas() differ in that they build tables of their own.
 */
#pragma once

#include "gamedata/tables/Table.h"

struct BlastData;
struct BlastGroupData;
struct BossData;
struct BossInfoData;
struct BulletData;
struct DialogueCont;
struct DialogueData;
struct EnemyAction;
struct EnemyData;
struct EnemyWave;
struct IntensifyContent;
struct IntensifyData;
struct LootData;
struct LootEndData;
struct LootWave;
struct MapData;
struct MapGroupData;
struct ModeInfoData;
struct ParticleGroupData;
struct ParticleSplitData;
struct PeriodData;
struct StageInfoData;
struct TrackData;
struct UniverseData;
struct WeaponBulletData;
struct WeaponBulletIndex;
struct WormHoleInfo;

// The battle tables and the lookups over them. Only GameData fills them, and every battle replaces their
// rows, so whoever needs a record for longer keeps a Ref. An index outside its table gives null.
struct BattleTables {
    const Table<EnemyData>& getEnemyDatas() const { return enemyDatas; }
    const Table<BulletData>& getBulletDatas() const { return bulletDatas; }
    const Table<TrackData>& getTrackDatas() const { return trackDatas; }
    const Table<LootData>& getLootDatas() const { return lootDatas; }
    const Table<DialogueData>& getDialogueDatas() const { return dialogueDatas; }
    const Table<MapGroupData>& getMapGroupdatas() const { return mapGroupDatas; }
    const Table<BlastData>& getBlastDatas() const { return blastDatas; }
    const Table<WeaponBulletData>& getWeaponBulletDatas() const { return weaponBulletDatas; }

    // The id is used as a position in the table and is not compared with a field of the record.
    // The unnamed bool changes nothing, here or in the boss lookups.
    EnemyData* getEnemyData(int id, bool = false) const { return enemyDatas.row(id); }
    // stageInfos holds the rows of one stage folder, so the index counts within the folder loaded
    // last.
    StageInfoData* getSubStageInfo(int index) const { return stageInfos.row(index); }
    const Table<BossData>* getBossDatas(int index, bool = false) const { return bossMidGroups.group(index); }
    const Table<BossData>* getBossLarDatas(int index, bool = false) const
    {
        return bossLarGroups.group(index);
    }
    // Normal and random waves come from separate files into separate groups, so the same id may
    // stand for a different wave in each.
    const Table<EnemyWave>* getEnemyWave(int waveId) const { return enemyWaveGroups.group(waveId); }
    const Table<EnemyWave>* getEnemyRanWave(int waveId) const { return enemyRanWaveGroups.group(waveId); }
    WeaponBulletIndex* getWeaponBulletIndex(int weaponId, int grade) const;

    // The matching rows, in file order.
    Table<MapData> getMapdatas(int mapGroupId) const;
    Table<BlastGroupData> getBlastGroupDatas(int groupId) const;

    // Grouped tables gather rows under a key: BossData::bossIndex for the bosses,
    // EnemyWave::waveId for the waves.
    GroupedTable<BossData> bossMidGroups;
    GroupedTable<BossData> bossLarGroups;
    GroupedTable<EnemyWave> enemyWaveGroups;
    GroupedTable<EnemyWave> enemyRanWaveGroups;
    Table<BulletData> bulletDatas;
    Table<EnemyData> enemyDatas;
    Table<TrackData> trackDatas;
    Table<WeaponBulletData> weaponBulletDatas;
    Table<WeaponBulletIndex> weaponBulletIndexes;
    Table<MapData> mapDatas;
    Table<MapGroupData> mapGroupDatas;
    Table<BlastData> blastDatas;
    Table<BlastGroupData> blastGroupDatas;
    Table<LootData> lootDatas;
    // The file name for this table comes from a stage row, so loadStageData() empties the table
    // before it looks for the name.
    Table<LootEndData> lootEndDatas;
    Table<StageInfoData> stageInfos;
    Table<DialogueData> dialogueDatas;
    Table<DialogueCont> dialogueConts;
    Table<ParticleSplitData> particleSplitDatas;
    Table<ParticleGroupData> particleGroupDatas;
    Table<IntensifyData> intensifyDatas;
    Table<IntensifyContent> intensifyContents;

    // For modes that the game never enters; these stay empty.
    const Table<LootWave>* getLootWaveData(int index) const { return lootWaveGroups.group(index); }
    PeriodData* getPeriodData(int index) const { return periodDatas.row(index); }
    const Table<UniverseData>* getUniverseDatas(signed char mode) const;

    GroupedTable<LootWave> lootWaveGroups;
    // Filled by createWormHoleData() directly, without a TableType. A group here and a row of
    // wormHoleInfos are picked with the same index.
    GroupedTable<EnemyAction> wormHoleGroups;
    Table<ModeInfoData> modeInfos;
    Table<BossInfoData> bossInfos;
    Table<WormHoleInfo> wormHoleInfos;
    Table<PeriodData> periodDatas;
    Table<UniverseData> universeDatas;
    Table<UniverseData> normalUniverseDatas;
};
