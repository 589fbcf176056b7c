/*
 * Turns table files into the records that a battle uses. A load names a folder and a TableType;
 * the type gives the usual file name, then selects the member table and the reader that fills it,
 * and a failure puts the path on a list without stopping the loads that follow. loadStageData()
 * prepares a battle: it loads the shared tables, then those of the stage folder, and remembers
 * that folder for createStageData(), which must come after it.
 */
#include "gamedata/tables/GameData.h"

#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/records/effects/BlastData.h"
#include "gamedata/records/effects/LootData.h"
#include "gamedata/records/effects/ParticleData.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/enemy/BulletData.h"
#include "gamedata/records/enemy/EnemyData.h"
#include "gamedata/records/player/IntensifyData.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "gamedata/records/stage/DialogueData.h"
#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/records/stage/EnemyWave.h"
#include "gamedata/records/stage/MapData.h"
#include "gamedata/records/stage/StageInfoData.h"
#include "gamedata/spare/SpareRecords.h"
#include "gamedata/tables/NLevelData.h"
#include "gamedata/tables/TableReaders.h"

#include <array>

using namespace engine;

namespace {

constexpr const char* kDataFolder = "data/";
// Indexed by game mode, so the order must follow the BattleSettings constants: 0 is normal, 1
// endless, 3 hero and 4 period. The names end in a slash because paths are joined as plain text.
constexpr std::array kModeFolders = {"normal/", "endless/", "boss/", "hero/", "period/"};

// Gives readRuns() the key to group by. The key is a field of the record itself, so it is taken
// once the record has been read.
Ref<LootWave> readLootWave(BinaryReadUtil* reader, int version, int& key)
{
    Ref<LootWave> wave = readRecord<LootWave>(reader, version);
    key = wave->lootWaveId;
    return wave;
}

} // namespace

GameData* GameData::sharedGameData()
{
    // A static local is initialised once, at the first call, so init() has run before anyone gets
    // the pointer.
    static GameData* const instance = [] {
        auto* store = new GameData;
        store->init();
        return store;
    }();
    return instance;
}

bool GameData::init()
{
    // The cast limits the assignment to the tables' base. The store drops its Refs to the rows,
    // and those that nobody else holds go.
    static_cast<BattleTables&>(*this) = {};
    m_unusableFiles.clear();
    reset();
    return true;
}

void GameData::reset()
{
    // Until the next loadStageData(), createStageData() would look in "stage/-1/".
    m_stageMode = -1;
    m_stageNumber = -1;
    m_currentWormHoleInfo = nullptr;
    // Assigning a fresh object brings back the initial values in BattleSettings, such as 5000 for
    // enemyScoreLimit, so a new setting needs no line here.
    static_cast<BattleSettings&>(*this) = {};
    resetTuning();
}

void GameData::loadData(const std::string& folder, const char* file, TableType type)
{
    const std::string path = folder + file;
    // Erased before the attempt, so the list tells the latest outcome and holds a path at most
    // once, however often it fails.
    std::erase(m_unusableFiles, path);
    if (!readTable(path, type))
        m_unusableFiles.push_back(path);
}

void GameData::loadData(const char* file, TableType type)
{
    loadData(kDataFolder, file, type);
}

// Stage number 0 means the folder "stage/normal/0/". loadStageData() later replaces these rows
// with those of its own stage folder.
void GameData::loadParticleGroup()
{
    loadUsual(stageFolder(kModeNormal, 0), {TableType::ParticleSplit, TableType::ParticleGroup});
}

void GameData::loadIntensifyData()
{
    loadUsual(kDataFolder, {TableType::Intensify});
}

void GameData::loadIntensifyConts()
{
    loadUsual(kDataFolder, {TableType::IntensifyContent});
}

void GameData::loadWeaponBullet()
{
    loadUsual(kDataFolder, {TableType::WeaponIndex, TableType::WeaponBullet});
}

void GameData::loadBlast()
{
    loadUsual(kDataFolder, {TableType::BlastGroup, TableType::Blast});
}

void GameData::loadBossData()
{
    loadUsual(stageFolder(kModeNormal, 0), {TableType::BossLarge, TableType::StageInfo, TableType::BossMid});
}

void GameData::load()
{
    using enum TableType;
    loadUsual(kDataFolder, {Map, MapGroup, Blast, BlastGroup, WeaponIndex, WeaponBullet, Intensify});
}

void GameData::loadStageData(signed char mode, int number)
{
    using enum TableType;
    load();
    const std::string folder = stageFolder(mode, number);
    loadUsual(folder, {Enemy, BossMid, BossLarge, Bullet, StageInfo, Track, Wave, RandomWave, Loot, Dialogue,
                       DialogueLine});

    // Emptied by hand because the load below may not run: with no row at this stage index, the
    // rows of the stage before would stay. The file name comes from stageInfos, so StageInfo must
    // be loaded by now.
    lootEndDatas.clear();
    if (const StageInfoData* stage = getSubStageInfo(client::fight().stageIndex))
        loadData(folder, stage->lootEndFile.c_str(), LootEnd);

    loadUsual(folder, {ParticleSplit, ParticleGroup});
    m_stageMode = mode;
    m_stageNumber = number;
}

// Reads into a table of its own, so the store's tables are untouched, and a failure is not added
// to unusableFiles().
Table<EnemyAction> GameData::createStageData(const char* file)
{
    Table<EnemyAction> script;
    readRows(stageFolder(m_stageMode, m_stageNumber) + file, script);
    return script;
}

Table<NLevelData> GameData::getlevelData()
{
    struct Marker {
        float x;
        float y;
        int kind;
        int image;
    };
    // In rising y, from 0 to 1980, which is also the order of the result. The image runs through 2
    // to 7 twice.
    constexpr Marker kMarkers[] = {
        {105, 0, 1, 2},    {380, 135, 2, 3},  {100, 260, 3, 4}, {370, 390, 1, 5},
        {395, 610, 2, 6},  {205, 760, 3, 7},  {95, 940, 1, 2},  {370, 1120, 2, 3},
        {395, 1350, 4, 4}, {195, 1530, 3, 5}, {80, 1750, 1, 6}, {225, 1980, 3, 7},
    };

    Table<NLevelData> points;
    for (const Marker& marker : kMarkers) {
        NLevelData* point = NLevelData::create();
        point->x = marker.x;
        point->y = marker.y;
        point->kind = marker.kind;
        point->image = marker.image;
        points.push_back(point);
    }
    return points;
}

std::string GameData::modeFolder(signed char mode)
{
    // A negative mode becomes a huge unsigned number and fails the same test as one past the end.
    // Mode 3 gives "stage/hero/", mode -1 just "stage/".
    return std::string("stage/") + (unsigned(mode) < kModeFolders.size() ? kModeFolders[mode] : "");
}

std::string GameData::stageFolder(signed char mode, int number)
{
    return modeFolder(mode) + std::to_string(number) + "/";
}

const char* GameData::usualFile(TableType type)
{
    switch (type) {
    case TableType::BossMid: return "boss-mid_data.xd";
    case TableType::BossLarge: return "boss-lar_data.xd";
    case TableType::Bullet: return "bullet_data.xd";
    case TableType::Enemy: return "enemy_data.xd";
    case TableType::Track: return "track_data.xd";
    case TableType::WeaponBullet: return "weapon-bullet_data.xd";
    case TableType::WeaponIndex: return "weapon-bullet_index.xd";
    case TableType::Map: return "map_data.xd";
    case TableType::MapGroup: return "map_group_data.xd";
    case TableType::Blast: return "blast_data.xd";
    case TableType::BlastGroup: return "blast_group_data.xd";
    case TableType::Loot: return "loot_data.xd";
    case TableType::StageInfo: return "stage-info_data.xd";
    case TableType::Wave: return "enemy-wave-normal_data.xd";
    case TableType::RandomWave: return "enemy-wave-random_data.xd";
    case TableType::ModeInfo: return "info_data.xd";
    case TableType::Dialogue: return "dialogue_data.xd";
    case TableType::DialogueLine: return "dialogue_cont.xd";
    case TableType::BossInfo: return "boss-info_data.xd";
    case TableType::LootWave: return "loot-wave_data.xd";
    case TableType::WormHoleInfo: return "stage-wormhole_info.xd";
    case TableType::Period: return "period-info_info.xd";
    case TableType::ParticleSplit: return "particle_split_data.xd";
    case TableType::ParticleGroup: return "particle_group_data.xd";
    case TableType::Intensify: return "intensify_data.xd";
    case TableType::IntensifyContent: return "intensify_content.xd";
    // The name for LootEnd comes from the stage row. Neither type belongs in a loadUsual() list,
    // where the empty name would leave the bare folder as the path.
    case TableType::Universe:
    case TableType::LootEnd: break;
    }
    return "";
}

void GameData::loadUsual(const std::string& folder, std::initializer_list<TableType> types)
{
    for (TableType type : types)
        loadData(folder, usualFile(type), type);
}

bool GameData::readTable(const std::string& path, TableType type)
{
    // Grouped tables name the field to group by, lootWaveGroups brings its own row reader, and the
    // rest are flat lists. A new TableType needs a case here and, if its file name is fixed, one
    // in usualFile().
    switch (type) {
    case TableType::BossMid: return readGroups(path, bossMidGroups, &BossData::bossIndex);
    case TableType::BossLarge: return readGroups(path, bossLarGroups, &BossData::bossIndex);
    case TableType::Wave: return readGroups(path, enemyWaveGroups, &EnemyWave::waveId);
    case TableType::RandomWave: return readGroups(path, enemyRanWaveGroups, &EnemyWave::waveId);
    case TableType::LootWave: return readRuns(path, lootWaveGroups, readLootWave);
    case TableType::Bullet: return readRows(path, bulletDatas);
    case TableType::Enemy: return readRows(path, enemyDatas);
    case TableType::Track: return readRows(path, trackDatas);
    case TableType::WeaponBullet: return readRows(path, weaponBulletDatas);
    case TableType::WeaponIndex: return readRows(path, weaponBulletIndexes);
    case TableType::Map: return readRows(path, mapDatas);
    case TableType::MapGroup: return readRows(path, mapGroupDatas);
    case TableType::Blast: return readRows(path, blastDatas);
    case TableType::BlastGroup: return readRows(path, blastGroupDatas);
    case TableType::Loot: return readRows(path, lootDatas);
    case TableType::StageInfo: return readRows(path, stageInfos);
    case TableType::ModeInfo: return readRows(path, modeInfos);
    case TableType::Dialogue: return readRows(path, dialogueDatas);
    case TableType::DialogueLine: return readRows(path, dialogueConts);
    case TableType::BossInfo: return readRows(path, bossInfos);
    case TableType::WormHoleInfo: return readRows(path, wormHoleInfos);
    case TableType::Period: return readRows(path, periodDatas);
    case TableType::Universe: return readRows(path, universeDatas);
    case TableType::LootEnd: return readRows(path, lootEndDatas);
    case TableType::ParticleSplit: return readRows(path, particleSplitDatas);
    case TableType::ParticleGroup: return readRows(path, particleGroupDatas);
    case TableType::Intensify: return readRows(path, intensifyDatas);
    case TableType::IntensifyContent: return readRows(path, intensifyContents);
    }
    // A type code outside the enumeration comes here: no table changes, and the path is not listed
    // as unusable.
    return true;
}
