#pragma once

#include "engine/core/Object.h"
#include "gamedata/profile/ItemInstance.h"

#include <initializer_list>
#include <string>
#include <vector>

class UserEntity;

// Loads, creates and saves the player's profile. Each operation reaches the disk in one write; a caller
// that stores more with it (a grant and its "bought" flag) holds an engine::Settings::Batch around both.
class UserBusiness : public engine::Object {
public:
    static UserBusiness* createWithAttribute(UserEntity* entity);
    bool initWithAttribute(UserEntity* entity);
    void loadUserData();
    // Sets both volumes from the sound switch, which some channels overrule.
    void soundCtrl();

    static std::string genPersistenceKeyByPersistenceId(int itemId) { return std::to_string(itemId); }
    static std::string genPersistenceKeyByPersistenceId(const std::string& name) { return name; }

    // Grants the items and stores their counts.
    void saveUserItems(const std::vector<ItemInstance>& items, int multiplier = 1);
    // Stores the counts as they stand.
    void saveItemCounts(std::initializer_list<int> itemIds);
    void savePlaneLevel(int planeIndex);
    void saveAllplaneLevel();
    void loadAllplaneLevel();

    std::vector<int> getOwnPlaneVector() const;
    bool isOwnPlaneByPlaneId(int planeIndex) const;
    int getOwnBestPlaneId() const;

    // Ends a fight. A win keeps the stock as it is and may unlock a stage; a loss puts the stock back to
    // what it was at the start, plus what was bought meanwhile.
    void saveUserData(bool cleared);
    void saveUserDataGamePause();
    void saveUserDataByBackMain() {}

private:
    void createProfile();
    void loadProfile();
    void applyDailyRule(int previousLoginDate);
    void saveFightItems();
    void unlockNextStage();
    void undoLostFight();

    engine::Ref<UserEntity> m_user;
};
