/*
 * Plays the stage's rows in order: each call of cycleEnemyCreate() waits out the current row's
 * delay, then sets off at most one of its waves or queues its boss. The place in the script is
 * kept in GS_Game, and a place past the last row hands the frame to StageEnd. m_stepOn and
 * m_spawnOn are brakes for one call: a step that finds its flag false only sets it again. Dialogue
 * is checked separately, enemy by enemy, against the chain of the current row.
 */
#include "battle/scene/stage/StageScript.h"

#include "battle/entities/background/BgMap.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/Entities.h"
#include "battle/scene/GS_Game.h"
#include "battle/scene/LootField.h"
#include "battle/scene/stage/BossFlow.h"
#include "battle/scene/stage/StageEnd.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/records/stage/EnemyWave.h"
#include "gamedata/tables/GameData.h"
#include "services/Frames.h"
#include "services/util/XTool.h"

using namespace engine;

namespace {

// The store has room for the places of two scripts; a stage has only the first.
constexpr int kScriptIndex = 0;
constexpr int kSecondScriptIndex = 1;

} // namespace

// Rows that share an actionId share one dialogue chain, filled from the first of them. Both places
// go back to 0 because they live in GS_Game, not here, and could otherwise still hold those of the
// script before.
void StageScript::start(Table<EnemyAction> rows)
{
    m_stageScript = std::move(rows);
    m_dialogues.clear();
    for (EnemyAction* row : m_stageScript) {
        row->setEnemyNorIDs();
        if (const auto [entry, isNew] = m_dialogues.try_emplace(row->actionId); isNew)
            entry->second.initDialogue(row->dialogues);
    }
    GS_Game::setEnemyActionIndex(kScriptIndex, 0);
    GS_Game::setEnemyActionIndex(kSecondScriptIndex, 0);
}

EnemyAction* StageScript::currentRow() const
{
    return m_stageScript.row(GS_Game::getEnemyActionIndex(kScriptIndex));
}

void StageScript::cycleEnemyCreate()
{
    EnemyAction* row = currentRow();
    if (!row) {
        m_game.stageEnd().cycle();
        return;
    }
    const bool waitsForPlane = m_game.rules().scriptWaitsForPlane && !m_game.getPlane()->isInView();
    // The order of the tests matters: a held frame, or one spent waiting for the plane, does not
    // reach ++m_rowFrame and so does not count towards the delay. With delayFrames at 3, the third
    // counted frame goes on.
    if (!std::exchange(m_stepOn, true) || waitsForPlane || ++m_rowFrame < row->delayFrames)
        return;
    changeMap(*row);
    addEnemy(row);
}

void StageScript::holdForEnemies()
{
    if (m_rowWavesDone)
        hold();
}

void StageScript::changeMap(const EnemyAction& row)
{
    // Called in each frame once the delay is over, so m_mapStateSet lets the change through once,
    // until completeRow() clears it.
    if (row.hasMapChange && !std::exchange(m_mapStateSet, true) && m_game.getMap())
        m_game.getMap()->setMapState(row.mapState, row.mapSpeed * frames::stepScale(), row.mapFrames);
}

void StageScript::addEnemy(EnemyAction* row)
{
    if (!row) {
        XTool::logError("[%s] addEnemy(EnemyAction*) param NULL", m_game.rules().logName);
        return;
    }
    if (!std::exchange(m_spawnOn, true))
        return;
    // The row ends in a later call than its last wave, which leaves room for holdForEnemies() in
    // between.
    if (m_waveIndex >= std::ssize(row->norIds))
        completeRow();
    else
        countTowardsWave(*row);
}

void StageScript::completeRow()
{
    GS_Game::setEnemyActionIndex(kScriptIndex, GS_Game::getEnemyActionIndex(kScriptIndex) + 1);
    m_waveIndex = 0;
    m_rowFrame = 0;
    m_mapStateSet = false;
}

void StageScript::countTowardsWave(EnemyAction& row)
{
    m_rowWavesDone = false;
    if (row.actionType == EnemyAction::Type::Waves) {
        const Table<EnemyWave>* wave = GameData::sharedGameData()->getEnemyWave(row.norIds[m_waveIndex]);
        if (!wave) {
            m_game.gotoCrcError();
            return;
        }
        // A startDelayFrames of 3 spawns on the third call; an empty wave has no front() to ask
        // and passes at once.
        if (!wave->empty() && ++m_waveFrame < wave->front()->startDelayFrames)
            return;
        spawnWave(*wave);
    } else if (row.isBoss()) {
        m_game.bossFlow().enqueue(&row);
    }
    m_waveFrame = 0;
    m_rowWavesDone = ++m_waveIndex >= std::ssize(row.norIds);
}

// Creates the whole wave in one call and staggers it by standby times. The time runs on through
// all lines, and so does the place unless a line sets its own start. Both advance before each
// spawn: startX -100 with stepX 50 puts the first enemy 50 left of the centre, and three enemies
// at an interval of 10 get 10, 20 and 30.
void StageScript::spawnWave(const Table<EnemyWave>& wave)
{
    const int centreX = Common::viewWidth() / 2;
    Spawn spawn{{centreX, Common::viewHeight()}};
    for (const EnemyWave* line : wave) {
        if (line->hasStartPos)
            spawn.at = {centreX + line->startX, line->startY};
        for (int i = 0; i < line->enemyCount; ++i) {
            EnemyData* record = GameData::sharedGameData()->getEnemyData(line->enemyDataId);
            if (!record) {
                m_game.gotoCrcError();
                return;
            }
            spawn.standbyFrames += line->intervalFrames;
            spawn.at += {line->stepX, line->stepY};
            spawnFamily(record, *line, spawn);
        }
    }
}

// Sons get their parent's place and standby time, one level deep. A son with no record is skipped
// without an error.
void StageScript::spawnFamily(EnemyData* record, const EnemyWave& line, const Spawn& spawn)
{
    EnemyPlane* parent = spawnEnemy(record, line, spawn);
    if (!parent)
        return;
    for (const int sonId : record->sonEnemyIds) {
        EnemyData* sonRecord = GameData::sharedGameData()->getEnemyData(sonId);
        if (EnemyPlane* son = sonRecord ? spawnEnemy(sonRecord, line, spawn) : nullptr)
            parent->addSonEnemy(son);
    }
}

EnemyPlane* StageScript::spawnEnemy(EnemyData* record, const EnemyWave& line, const Spawn& spawn)
{
    EnemyPlane* enemy = EnemyPlane::create(record, &m_game, m_enemySerial);
    if (!enemy)
        return nullptr;
    ++m_enemySerial;
    enemy->initHpRate(1);
    enemy->initAttackRate(1);
    enemy->initTrack(line.trackGroups, spawn.at.x, spawn.at.y);
    enemy->setStandByTime(spawn.standbyFrames);
    enemy->setYDrift(line.yDrift);
    m_game.field().addEnemy(enemy);
    m_game.loot().addIdleLoot(*enemy);
    return enemy;
}

DialogueBusiness& StageScript::dialogueOf(const EnemyAction& row)
{
    return m_dialogues[row.actionId];
}

bool StageScript::isDialogueDue(const EnemyAction& row, int triggerIndex)
{
    const DialogueBusiness& chain = dialogueOf(row);
    return row.hasDialogue && !chain.isFinished() && chain.getCurTiggerIndex() == triggerIndex;
}

void StageScript::openDialogue(const EnemyAction& row)
{
    m_game.showDialogue(&row, dialogueOf(row).getCurDialogueId());
}

void StageScript::checkDialogueOf(const EnemyPlane& enemy)
{
    const FightBusiness& fight = client::fight();
    const bool replaysFirstStage = fight.stageIndex == 0 && fight.startMaxStage > 0;
    if (replaysFirstStage || m_game.isDialogueShowing())
        return;
    const EnemyAction* row = currentRow();
    if (!row || !isDialogueDue(*row, enemy.getSceneIndex()) || !entities::isInView(enemy))
        return;
    // The delay counts calls made while a dialogue is due: at 2, the third call opens it.
    if (m_dialogueDelay++ >= dialogueOf(*row).getCurDealyFream()) {
        m_dialogueDelay = 0;
        openDialogue(*row);
    }
}
