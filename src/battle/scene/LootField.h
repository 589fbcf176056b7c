#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <vector>

class Boss;
class EnemyPlane;
class GS_Game;
class LootItem;
struct LootData;
struct LootEndData;

namespace engine {
class Node;
}

// The pick-ups of a fight: how they are dropped, pulled to the plane and granted. Each enemy that carries
// loot has an idle pick-up waiting here, unseen, which its drop takes over; those that are left at the
// stage's end are pulled in with the rest. Speeds are points per 60-fps frame.
class LootField {
public:
    explicit LootField(GS_Game& game) : m_game(game) {}
    // What the plane's strengthening multiplies the crystals dropped and the reach of the pull by.
    void setPlaneRates(float crystalRate, float magnetRate);

    // Also the idle ones, which are not isInUse().
    const std::vector<engine::Ref<LootItem>>& items() const { return m_lootItems; }

    void addIdleLoot(const EnemyPlane& carrier);
    void generatePlaneLoot(bool alsoExtras, engine::Point at);
    void generateEnemyLoot(const EnemyPlane& enemy);
    void generateEnemyLoot(const Boss& boss);
    void generateHurtLoot(Boss& boss);
    void generateEndLoot(const LootEndData& row);
    // The crystals that an enemy bullet at that point turns into.
    void dropBulletCrystals(engine::Point at);

    void cycleLootItem();
    void attractAll();
    void switchMagnetOn() { m_magnetOn = true; }
    void planeGetLootItem(const LootData& loot);

private:
    enum class Source { Plane, Enemy, BossForm, BossHurt, StageEnd, Bullet };
    // Each pick-up starts at a random point of the area. Only the stage's end gives crystals their speed.
    struct Drop {
        Source source;
        engine::Rect area;
        float crystalSpeed = 0;
    };

    void generateLoot(int lootId, const Drop& drop);
    int countOf(const LootData& loot, Source source) const;
    static void launch(LootItem& item, const Drop& drop);
    LootItem* getLootItemByLootItemId(int id) const;
    void addLootItem(LootItem* item);

    void pullInFight(LootItem& item, float divisor);
    void pullAtStageEnd(LootItem& item);
    void sendToPlane(LootItem& item, float acceleration);
    float squaredDistanceToPlane(const LootItem& item) const;
    void pickUp(LootItem& item);
    void grantCrystals(int value);

    GS_Game& m_game;
    std::vector<engine::Ref<LootItem>> m_lootItems;
    // A child of the fight layer, made by the first drop.
    engine::Node* m_lootNode = nullptr;
    float m_planeCrystalRate = 1;
    float m_planeMagnetRate = 1;
    int m_crystalSoundWait = 0;
    bool m_magnetOn = false;
    int m_magnetSteps = 0;
};
