#pragma once

#include "engine/core/Object.h"
#include "gamedata/profile/ItemInstance.h"

#include <vector>

// The record of the coming or running fight. The menus write what it is to be, the battle writes its
// results, and the stock at its start and the purchases made in it let a lost fight be undone.
class FightBusiness : public engine::Object {
public:
    static FightBusiness* createWithAttribute();
    bool initWithAttribute() { return true; }

    // Starts a new fight with the stage and the plane that were set.
    void initFightData();
    // Clears the results; what the end-of-fight rule reads is left.
    void resetData();

    // The in-battle packs, once they are paid for: each raises the stock and stores it.
    void buyShield();
    void buyBomb();
    void buyHp();
    // Only records the purchase; the caller grants the items through UserBusiness::saveUserItems.
    void buyGift(const std::vector<ItemInstance>& items);

    // True once in a profile's life, which it stores.
    bool isFirstDeadInStage4();
    bool isDropDialogueLootStage1() const { return stageIndex == 0 && startMaxStage == 0; }
    bool isSpecialStage() const;

    int stageIndex = 0;
    int startMaxStage = 0;
    int planeId = 0;

    int score = 0;
    int crystals = 0;
    int kills = 0;
    int deaths = 0;

    bool isEnergy = false;
    bool isCleared = false;
    bool isBossKilled = false;
    bool isStarted = false;
    bool isPreBossDialogueShown = false;
    bool isBossAllowed = false;
    bool hasBought = false;

    long long startCrystals = 0;
    long long startLives = 0;
    long long startBombs = 0;
    long long startShields = 0;
    long long startMagnets = 0;

    int boughtLives = 0;
    int boughtBombs = 0;
    int boughtShields = 0;
    int boughtMagnets = 0;
    int boughtCrystals = 0;
};
