#pragma once

#include <string>

// The battle's global tuning numbers: hit points, attacks, multipliers and times in seconds. They live in
// the keyed value store, and a value that was never set reads as 0.
class TuningValues {
public:
    int getHpMax() const { return getInt(srvHpMaxKey); }
    void setHpMax(int value) { set(srvHpMaxKey, value); }
    int getMainAttack() const { return getInt(srvMainAttackKey); }
    void setMainAttack(int value) { set(srvMainAttackKey, value); }
    int getAssistAttack() const { return getInt(srvAssistAttackKey); }
    void setAssistAttack(int value) { set(srvAssistAttackKey, value); }
    int getWingmanAttack() const { return getInt(srvWingmanAttackKey); }
    void setWingmanAttack(int value) { set(srvWingmanAttackKey, value); }
    float getUnHurtTime() const { return getFloat(srvUnHurtTimeKey); }
    void setUnHurtTime(float value) { set(srvUnHurtTimeKey, value); }
    short getDashNum() const { return short(getInt(srvDashNumKey)); }
    void setDashNum(int value) { set(srvDashNumKey, value); }
    short getDashDeadNum() const { return short(getInt(srvDashDeadNumKey)); }
    void setDashDeadNum(int value) { set(srvDashDeadNumKey, value); }

    float getEnemyAttackRate() const { return getFloat(enemyAttackRateKey); }
    void setEnemyAttackRate(float value) { set(enemyAttackRateKey, value); }
    float getStageHpRate() const { return getFloat(stageHpRataKey); }
    void setStageHpRate(float value) { set(stageHpRataKey, value); }
    float getStageAttackRate() const { return getFloat(stageAttackRateKey); }
    void setStageAttackRate(float value) { set(stageAttackRateKey, value); }
    float getStageCrystalRate() const { return getFloat(stageCrystalRateKey); }
    void setStageCrystalRate(float value) { set(stageCrystalRateKey, value); }
    float getStageScoreRate() const { return getFloat(stageScoreRateKey); }
    void setStageScoreRate(float value) { set(stageScoreRateKey, value); }

    // Added to the stage rates with each endless round.
    float getStageHpRatePlus() const { return getFloat(stageHpRatePlusKey); }
    void setStageHpRatePlus(float value) { set(stageHpRatePlusKey, value); }
    float getStageAttackRatePlus() const { return getFloat(stageAttackRatePlusKey); }
    void setStageAttackRatePlus(float value) { set(stageAttackRatePlusKey, value); }
    float getStageCrystalRatePlus() const { return getFloat(stageCrystalRatePlusKey); }
    void setStageCrystalRatePlus(float value) { set(stageCrystalRatePlusKey, value); }
    float getStageScoreRatePlus() const { return getFloat(stageScoreRatePlusKey); }
    void setStageScoreRatePlus(float value) { set(stageScoreRatePlusKey, value); }

    // One value per script step. Nothing sets them, so they answer 0: do not multiply by them.
    float getEnemyNorHpRates(int i) const { return getFloat(indexed(enemyNorHpRatesKey, i)); }
    void setEnemyNorHpRates(int i, float rate) { set(indexed(enemyNorHpRatesKey, i), rate); }
    float getEnemyNorAttackRates(int i) const { return getFloat(indexed(enemyNorAttackRatesKey, i)); }
    void setEnemyNorAttackRates(int i, float rate) { set(indexed(enemyNorAttackRatesKey, i), rate); }
    float getEnemyNorCrystalRates(int i) const { return getFloat(indexed(enemyNorCrystalRatesKey, i)); }
    void setEnemyNorCrystalRates(int i, float rate) { set(indexed(enemyNorCrystalRatesKey, i), rate); }
    float getEnemyNorScoreRates(int i) const { return getFloat(indexed(enemyNorScoreRatesKey, i)); }
    void setEnemyNorScoreRates(int i, float rate) { set(indexed(enemyNorScoreRatesKey, i), rate); }
    float getEnemyRanHpRates(int i) const { return getFloat(indexed(EnemyRanHpRatesKey, i)); }
    void setEnemyRanHpRates(int i, float rate) { set(indexed(EnemyRanHpRatesKey, i), rate); }
    float getEnemyRanAttackRates(int i) const { return getFloat(indexed(enemyRanAttackRatesKey, i)); }
    void setEnemyRanAttackRates(int i, float rate) { set(indexed(enemyRanAttackRatesKey, i), rate); }
    float getEnemyRanCrystalRates(int i) const { return getFloat(indexed(enemyRanCrystalRatesKey, i)); }
    void setEnemyRanCrystalRates(int i, float rate) { set(indexed(enemyRanCrystalRatesKey, i), rate); }
    float getEnemyRanScoreRates(int i) const { return getFloat(indexed(enemyRanScoreRatesKey, i)); }
    void setEnemyRanScoreRates(int i, float rate) { set(indexed(enemyRanScoreRatesKey, i), rate); }

    // The friend's plane, flown after a plane change. Its invulnerability time is the player's own entry.
    int getEfHpMax() const { return getInt(efHpMaxKey); }
    void setEfHpMax(int value) { set(efHpMaxKey, value); }
    int getEfMainAttack() const { return getInt(efMainAttackKey); }
    void setEfMainAttack(int value) { set(efMainAttackKey, value); }
    int getEfAssistAttack() const { return getInt(efAssistAttackKey); }
    void setEfAssistAttack(int value) { set(efAssistAttackKey, value); }
    int getEfWingmanAttack() const { return getInt(efWingmanAttackKey); }
    void setEfWingmanAttack(int value) { set(efWingmanAttackKey, value); }
    float getEfUnHurtTime() const { return getFloat(efUnHurtTimeKey); }
    void setEfUnHurtTime(float value) { set(efUnHurtTimeKey, value); }
    void setEndlessFriendTime(int value) { set(endlessFriendTimeKey, value); }
    void setEndlessFriendOptTime(int value) { set(endlessFriendOptTimeKey, value); }

    float getPilotBombHurtRate() const { return getFloat(pilotBombHurtRateKey); }
    void setPilotBombHurtRate(float value) { set(pilotBombHurtRateKey, value); }
    int getPilotEndlessFriendTime() const { return getInt(pilotEndlessFriendTimeKey); }
    void setPilotEndlessFriendTime(int value) { set(pilotEndlessFriendTimeKey, value); }
    int getPilotSkillTime() const { return getInt(pilotSkillTimeKey); }
    void setPilotSkillTime(int value) { set(pilotSkillTimeKey, value); }
    int getPilotSkillMax() const { return getInt(pilotSkillMaxKey); }
    void setPilotSkillMax(int value) { set(pilotSkillMaxKey, value); }

    // Constant answers that nothing asks for.
    int getEndlessFriendTime() const { return 0; }
    int getEndlessFriendPrizeTypeSize() const { return 0; }
    int getEndlessFriendPrizeType(int) const { return 0; }
    int getEndlessFriendValueTypeSize() const { return 0; }
    int getEndlessFriendValueType(int) const { return 0; }
    int getEndlessFriendValueSize() const { return 0; }
    int getEndlessFriendValue(int) const { return 0; }
    float getEndlessFriendScoreRate() const { return 0.01f; }
    void initPilotSkill(const std::string&, bool) {}

    static const std::string srvHpMaxKey;
    static const std::string srvMainAttackKey;
    static const std::string srvAssistAttackKey;
    static const std::string srvWingmanAttackKey;
    static const std::string srvUnHurtTimeKey;
    static const std::string srvDashNumKey;
    static const std::string srvDashDeadNumKey;
    static const std::string enemyAttackRateKey;
    static const std::string stageHpRataKey;
    static const std::string stageAttackRateKey;
    static const std::string stageCrystalRateKey;
    static const std::string stageScoreRateKey;
    static const std::string stageHpRatePlusKey;
    static const std::string stageAttackRatePlusKey;
    static const std::string stageCrystalRatePlusKey;
    static const std::string stageScoreRatePlusKey;
    static const std::string enemyNorHpRatesKey;
    static const std::string enemyNorAttackRatesKey;
    static const std::string enemyNorCrystalRatesKey;
    static const std::string enemyNorScoreRatesKey;
    static const std::string EnemyRanHpRatesKey;
    static const std::string enemyRanAttackRatesKey;
    static const std::string enemyRanCrystalRatesKey;
    static const std::string enemyRanScoreRatesKey;
    static const std::string efHpMaxKey;
    static const std::string efMainAttackKey;
    static const std::string efAssistAttackKey;
    static const std::string efWingmanAttackKey;
    static const std::string efUnHurtTimeKey;
    static const std::string endlessFriendTimeKey;
    static const std::string endlessFriendOptTimeKey;
    static const std::string pilotBombHurtRateKey;
    static const std::string pilotEndlessFriendTimeKey;
    static const std::string pilotSkillTimeKey;
    static const std::string pilotSkillMaxKey;

protected:
    void resetTuning();
    void resetDash();
    void resetPilot();

private:
    static int getInt(const std::string& key);
    static float getFloat(const std::string& key);
    static void set(const std::string& key, int value);
    static void set(const std::string& key, float value);
    static std::string indexed(const std::string& key, int index);
};
