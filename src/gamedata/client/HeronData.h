#pragma once

#include "engine/core/Object.h"
#include "gamedata/client/GiftEntity.h"
#include "gamedata/client/LotteryEntity.h"
#include "gamedata/client/NEngineData.h"
#include "gamedata/client/NWingmanData.h"

#include <string>
#include <vector>

class FightBusiness;
class GiftBusiness;
class MarqueeBusiness;
class NClientInit;
class NGameTips;
class NSound;
class UserBusiness;
class UserEntity;

// The root of the client's data: it owns the client tables, the sound facade, the player's profile and
// the business rules. The first sharedData() builds and loads all of it, and nothing is replaced later.
class HeronData : public engine::Object {
public:
    static HeronData* sharedData();
    // The game never does this; it lets a test start afresh.
    static void destoryInstance();

    // The path of a table that the game cannot run without and could not read; empty when all is well.
    // When there is one, nothing has been saved and nothing will be: tell the player, and stop.
    const std::string& unusableTable() const { return m_unusableTable; }

    NClientInit* clientInit() const { return m_clientInit; }
    NSound* sound() const { return m_sound; }
    UserEntity* userEntity() const { return m_userEntity; }
    UserBusiness* userBusiness() const { return m_userBusiness; }
    MarqueeBusiness* marqueeBusiness() const { return m_marqueeBusiness; }
    GiftBusiness* giftBusiness() const { return m_giftBusiness; }
    NGameTips* gameTips() const { return m_gameTips; }
    FightBusiness* fightBusiness() const { return m_fightBusiness; }
    const std::vector<LotteryEntity>& lottery() const { return m_lottery; }
    const std::vector<GiftEntity>& gifts() const { return m_gifts; }

    // Each is null when the table has no such row.
    const NEngineData* getPlaneData(int planeIndex) const;
    const NWingmanData* getWingmanData(int wingmanId, int grade) const;
    const GiftEntity* getGiftData(int row) const;

    // Not used by the game.
    static std::string verfyString(const std::string& text) { return text; }
    void reset() {}
    void testItemData() {}
    void addNetItemData() {}
    void freeData() {}

private:
    bool init();
    void loadData();
    void loadPlaneData();
    void loadWingmanData();
    void loadLotteryData();
    void loadGiftData();
    void loadBattleTables();
    void require(bool isUsable, const std::string& table);

    engine::Ref<NClientInit> m_clientInit;
    engine::Ref<NSound> m_sound;
    std::vector<NEngineData> m_planes;
    std::vector<NWingmanData> m_wingmen;
    std::vector<LotteryEntity> m_lottery;
    std::vector<GiftEntity> m_gifts;
    engine::Ref<UserEntity> m_userEntity;
    engine::Ref<UserBusiness> m_userBusiness;
    engine::Ref<MarqueeBusiness> m_marqueeBusiness;
    engine::Ref<GiftBusiness> m_giftBusiness;
    engine::Ref<NGameTips> m_gameTips;
    engine::Ref<FightBusiness> m_fightBusiness;
    std::string m_unusableTable;
};
