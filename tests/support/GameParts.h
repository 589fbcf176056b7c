#pragma once

#include "app/SceneManager.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserEntity.h"
#include "gamedata/tables/GameData.h"

#include <vector>

// Short names for the parts of the game that tests look at. A fixture gets them by deriving from this.
struct GameParts {
    static constexpr int kNoPopUp = -1;

    static UserEntity& user() { return *HeronData::sharedData()->userEntity(); }
    static long long& stock(int item) { return user().itemCounts[item]; }
    // The count that the settings store holds.
    static long long saved(int item);
    static FightBusiness& fight() { return *HeronData::sharedData()->fightBusiness(); }
    static GameData& tables() { return *GameData::sharedGameData(); }

    static SceneManager& scenes() { return *SceneManager::getInstance(); }
    static int state() { return scenes().getGameStateId(); }
    static GSLayer* screen() { return scenes().getGameState(); }
    // Null when no battle is the current state.
    static GS_Game* battle() { return scenes().getBattle(); }
    // Whether the loading panel is up.
    static bool isLoading();
    // Their ids, bottom first.
    static std::vector<int> popUps();
    static int topPopUp();
};
