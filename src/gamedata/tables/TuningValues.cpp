#include "gamedata/tables/TuningValues.h"

#include "services/storage/DataCache.h"

const std::string TuningValues::srvHpMaxKey = "gamedata_hpmax";
const std::string TuningValues::srvMainAttackKey = "gamedata_mainattack";
const std::string TuningValues::srvAssistAttackKey = "gamedata_assistattack";
const std::string TuningValues::srvWingmanAttackKey = "gamedata_wingmanattack";
const std::string TuningValues::srvUnHurtTimeKey = "gamedata_unhurttime";
const std::string TuningValues::srvDashNumKey = "gamedata_dashnum";
const std::string TuningValues::srvDashDeadNumKey = "gamedata_dashdeadnum";
const std::string TuningValues::enemyAttackRateKey = "gamedata_enemyattackrate";
const std::string TuningValues::stageHpRataKey = "gamedata_stagehprate";
const std::string TuningValues::stageAttackRateKey = "gamedata_stageAttackRate";
const std::string TuningValues::stageCrystalRateKey = "gamedata_stageCrystalRateKey";
const std::string TuningValues::stageScoreRateKey = "gamedata_stageScoreRateKey";
const std::string TuningValues::stageHpRatePlusKey = "gamedata_stagehprateplus";
const std::string TuningValues::stageAttackRatePlusKey = "gamedata_stageattackrateplus";
const std::string TuningValues::stageCrystalRatePlusKey = "gamedata_stagecrystalrateplus";
const std::string TuningValues::stageScoreRatePlusKey = "gamedata_stagescorerateplus";
const std::string TuningValues::enemyNorHpRatesKey = "gamedata_enemynorhprates";
const std::string TuningValues::enemyNorAttackRatesKey = "gamedata_enemynorattackrates";
const std::string TuningValues::enemyNorCrystalRatesKey = "gamedata_enemynorcrystalrates";
const std::string TuningValues::enemyNorScoreRatesKey = "gamedata_enemynorscorerates";
const std::string TuningValues::EnemyRanHpRatesKey = "gamedata_enemyranhprates";
const std::string TuningValues::enemyRanAttackRatesKey = "gamedata_enemyranattackrates";
const std::string TuningValues::enemyRanCrystalRatesKey = "gamedata_enemyrancrystalrates";
const std::string TuningValues::enemyRanScoreRatesKey = "gamedata_enemyranscorerates";
const std::string TuningValues::efHpMaxKey = "gamedata_efhpmax";
const std::string TuningValues::efMainAttackKey = "gamedata_efmainattack";
const std::string TuningValues::efAssistAttackKey = "gamedata_efassistattack";
const std::string TuningValues::efWingmanAttackKey = "gamedata_efwingmanattack";
const std::string TuningValues::efUnHurtTimeKey = "gamedata_unhurttime";
const std::string TuningValues::endlessFriendTimeKey = "gamedata_endlessfriendtime";
const std::string TuningValues::endlessFriendOptTimeKey = "gamedata_endlessfriendopttime";
const std::string TuningValues::pilotBombHurtRateKey = "gamedata_pilotBombHurtRate";
const std::string TuningValues::pilotEndlessFriendTimeKey = "gamedata_pilotEndlessFriendTime";
const std::string TuningValues::pilotSkillTimeKey = "gamedata_pilotSkillTime";
const std::string TuningValues::pilotSkillMaxKey = "gamedata_pilotSkillMax";

void TuningValues::resetTuning()
{
    setHpMax(100);
    setMainAttack(10);
    setAssistAttack(10);
    setWingmanAttack(10);
    setEnemyAttackRate(1);
    setStageHpRate(1);
    setStageAttackRate(1);
    setStageCrystalRate(1);
    setStageScoreRate(1);
    setStageHpRatePlus(0);
    setStageAttackRatePlus(0);
    setStageCrystalRatePlus(0);
    setStageScoreRatePlus(0);
    setUnHurtTime(1.6f);
    resetDash();
    setEndlessFriendTime(10);
    setEfHpMax(100);
    setEfMainAttack(100);
    setEfAssistAttack(100);
    setEfWingmanAttack(100);
    setEfUnHurtTime(1.6f);
    setEndlessFriendOptTime(10);
    resetPilot();
}

void TuningValues::resetDash()
{
    setDashNum(0);
    setDashDeadNum(0);
}

void TuningValues::resetPilot()
{
    setPilotBombHurtRate(1);
    setPilotEndlessFriendTime(0);
    setPilotSkillTime(0);
    setPilotSkillMax(0);
}

int TuningValues::getInt(const std::string& key)
{
    return ztlib::DataCache::getInstance()->intValue(key);
}

float TuningValues::getFloat(const std::string& key)
{
    return ztlib::DataCache::getInstance()->floatValue(key);
}

void TuningValues::set(const std::string& key, int value)
{
    ztlib::DataCache::getInstance()->setInt(key, value);
}

void TuningValues::set(const std::string& key, float value)
{
    ztlib::DataCache::getInstance()->setFloat(key, value);
}

std::string TuningValues::indexed(const std::string& key, int index)
{
    return key + "_" + std::to_string(index);
}
