#pragma once

#include "gamedata/tables/BattleSettings.h"
#include "gamedata/tables/BattleTables.h"
#include "gamedata/tables/TuningValues.h"

#include <string>
#include <vector>

struct NLevelData;

// The type code that tells loadData() which table a file fills.
enum class TableType : int {
    BossMid = 0,
    BossLarge = 1,
    Bullet = 2,
    Enemy = 3,
    Track = 4,
    WeaponBullet = 5,
    WeaponIndex = 6,
    Map = 7,
    MapGroup = 8,
    Blast = 9,
    BlastGroup = 10,
    Loot = 11,
    StageInfo = 12,
    Wave = 13,
    RandomWave = 14,
    ModeInfo = 15,
    Dialogue = 16,
    DialogueLine = 18,
    BossInfo = 20,
    LootWave = 21,
    WormHoleInfo = 22,
    Period = 23,
    Universe = 24,
    LootEnd = 25,
    ParticleSplit = 26,
    ParticleGroup = 27,
    Intensify = 30,
    IntensifyContent = 31,
};

// The store of the battle tables: it reads the table files into records (see BattleTables for the lookups)
// and carries the battle's settings and tuning values. There is one, and it lives until the process ends.
class GameData : public engine::Object, public BattleTables, public BattleSettings, public TuningValues {
public:
    static GameData* sharedGameData();
    bool init();
    // Restores the settings and tuning values; the tables stay.
    void reset();

    // Replaces one table's rows. A file that is missing, or claims more rows than it holds, empties it.
    void loadData(const std::string& folder, const char* file, TableType type);
    void loadData(const char* file, TableType type);
    // The paths whose latest load failed so, or found no table in the file.
    const std::vector<std::string>& unusableFiles() const { return m_unusableFiles; }

    // At start-up, in this order.
    void loadParticleGroup();
    void loadIntensifyData();
    void loadIntensifyConts();
    void loadWeaponBullet();
    void loadBlast();
    void loadBossData();

    // For each battle. The loot shower is that of the fight record's stage.
    void load();
    void loadStageData(signed char mode, int number);
    // Reads a script from the stage folder last loaded; empty when it cannot be read.
    Table<EnemyAction> createStageData(const char* file);
    signed char stageMode() const { return m_stageMode; }
    int stageNumber() const { return m_stageNumber; }

    // The twelve markers of the stage map, made anew at each call.
    static Table<NLevelData> getlevelData();

    // Nothing calls these.
    void resetGameData();
    void refreshStageID();
    void loadDialogueDatas(signed char mode, int number);
    const GroupedTable<BossData>& getBossData(signed char mode, int number);
    const GroupedTable<BossData>& getBossLarData(signed char mode, int number);
    const Table<BossInfoData>& getBossInfo(signed char mode, int number);
    const Table<StageInfoData>& getStageInfo(signed char mode, int number);
    const Table<ModeInfoData>& getModeInfo(signed char mode);
    void createLootWaveData(signed char mode, int number);
    void createPeriodInfoData(signed char mode, int number);
    void createWormHoleInfoData(signed char mode, int number);
    void createWormHoleData(signed char mode, int number);
    // A random worm-hole script, or null when there is none.
    const Table<EnemyAction>* getWormHoleData();
    WormHoleInfo* currentWormHoleInfo() const { return m_currentWormHoleInfo; }
    // Returns the number of bytes in `out`, which the caller frees with delete[].
    int getStageFilesMd5(signed char*& out, signed char mode, int number, int subStage);

private:
    static std::string modeFolder(signed char mode);
    static std::string stageFolder(signed char mode, int number);
    static const char* usualFile(TableType type);
    void loadUsual(const std::string& folder, std::initializer_list<TableType> types);
    bool readTable(const std::string& path, TableType type);

    signed char m_stageMode = -1;
    int m_stageNumber = -1;
    std::vector<std::string> m_unusableFiles;
    engine::Ref<WormHoleInfo> m_currentWormHoleInfo;
};
