/*
 * Loads or looks up single tables, outside the sequence that prepares a battle. The getters for
 * boss, stage and mode tables reload from the given folder into the shared store, so a call
 * replaces what was loaded there, and the reference they return is to that live table. The
 * worm-hole methods depend on order: both create methods have to fill their tables before
 * getWormHoleData() picks from them. getStageFilesMd5() leaves the tables alone and works on the
 * files.
 */
#include "gamedata/tables/GameData.h"

#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/spare/SpareRecords.h"
#include "gamedata/tables/TableReaders.h"
#include "services/io/StreamWriter.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

#include <cstdio>

// Narrower than reset(): the game mode, the stage numbers and the last loaded folder stay as they
// are.
void GameData::resetGameData()
{
    resetDash();
    resetPilot();
    bossFormFlag = false;
    timedBoss = {};
    pilotSkillKind = 0;
}

void GameData::refreshStageID()
{
    nextStageNumber = currentStageNumber;
    nextSubStage = currentSubStage + 1;
    // This rereads the current stage's StageInfo file, so stageInfos changes as well. With three
    // rows, sub-stage 1 leads to 2, and 2 leads to sub-stage 0 of the next stage. An unreadable
    // file counts as zero rows and also moves on.
    if (nextSubStage >= getStageInfo(gameMode, currentStageNumber).count()) {
        ++nextStageNumber;
        nextSubStage = 0;
    }
}

void GameData::loadDialogueDatas(signed char mode, int number)
{
    loadUsual(stageFolder(mode, number), {TableType::Dialogue, TableType::DialogueLine});
}

const GroupedTable<BossData>& GameData::getBossData(signed char mode, int number)
{
    loadUsual(stageFolder(mode, number), {TableType::BossMid});
    return bossMidGroups;
}

const GroupedTable<BossData>& GameData::getBossLarData(signed char mode, int number)
{
    loadUsual(stageFolder(mode, number), {TableType::BossLarge});
    return bossLarGroups;
}

const Table<BossInfoData>& GameData::getBossInfo(signed char mode, int number)
{
    loadUsual(stageFolder(mode, number), {TableType::BossInfo});
    return bossInfos;
}

const Table<StageInfoData>& GameData::getStageInfo(signed char mode, int number)
{
    loadUsual(stageFolder(mode, number), {TableType::StageInfo});
    return stageInfos;
}

const Table<ModeInfoData>& GameData::getModeInfo(signed char mode)
{
    loadUsual(modeFolder(mode), {TableType::ModeInfo});
    return modeInfos;
}

void GameData::createLootWaveData(signed char mode, int number)
{
    loadUsual(stageFolder(mode, number), {TableType::LootWave});
}

void GameData::createPeriodInfoData(signed char mode, int number)
{
    loadUsual(stageFolder(mode, number), {TableType::Period});
}

void GameData::createWormHoleInfoData(signed char mode, int number)
{
    loadUsual(stageFolder(mode, number), {TableType::WormHoleInfo});
}

void GameData::createWormHoleData(signed char mode, int number)
{
    readRuns(stageFolder(mode, number) + "stage-wormhole_data.xd", wormHoleGroups,
             [](BinaryReadUtil* reader, int version, int& key) {
                 // The key stands before the record in the file, so it has to be read first.
                 key = reader->readInt();
                 return readRecord<EnemyAction>(reader, version);
             });
}

const Table<EnemyAction>* GameData::getWormHoleData()
{
    // One index serves both tables, so row n of wormHoleInfos must describe group n. With no
    // groups it is -1, which makes both the info and the result null.
    const int index = wormHoleGroups.empty() ? -1 : XTool::getNextRnd(0, int(wormHoleGroups.size()) - 1);
    m_currentWormHoleInfo = wormHoleInfos.row(index);
    return wormHoleGroups.group(index);
}

int GameData::getStageFilesMd5(signed char*& out, signed char mode, int number, int subStage)
{
    using enum TableType;
    const std::string folder = stageFolder(mode, number);
    std::vector<std::string> paths;
    for (TableType type : {BossLarge, BossMid, Bullet, Enemy, Wave, RandomWave, Loot})
        paths.push_back(folder + usualFile(type));
    paths.push_back(folder + StringUtil::format("stage-%d_data.xd", subStage));
    for (TableType type : {StageInfo, Track})
        paths.push_back(folder + usualFile(type));
    for (TableType type : {WeaponBullet, WeaponIndex})
        paths.push_back(std::string("data/") + usualFile(type));

    StreamWriter* stream = StreamWriter::create();
    for (const std::string& path : paths) {
        const auto digest = XTool::getMd5Digest(path.c_str());
        // A file without a digest adds no bytes, so the output does not show which one was left
        // out. All twelve digests give 12 * (1 + 16) = 204 bytes.
        if (!digest)
            continue;
        stream->writeByte(digest->size());
        std::printf("[md5 bytes] %d ", int(digest->size()));
        for (unsigned char byte : *digest) {
            stream->writeByte(byte);
            std::printf("%d ", byte);
        }
        std::printf("\n");
    }
    // The stream must give up its buffer, since the caller receives it and frees it.
    stream->setReleaseData(false);
    out = stream->getData();
    return stream->getDataSize();
}
