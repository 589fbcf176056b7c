#pragma once

#include "engine/scene/Node.h"

#include <vector>

// Counts the kills in one group of enemies and holds the loot for shooting them all down.
// No stage gives its enemies a group, so the game makes none.
class EnemyGroupLoot : public engine::Node {
public:
    static EnemyGroupLoot* create(int groupId, int size)
    {
        return engine::make<EnemyGroupLoot>(groupId, size);
    }
    static EnemyGroupLoot* create(int groupId, int size, int lootType);
    bool init(int groupId, int size);

    void addEnemyCount();
    bool isReward() const { return m_reward; }
    void addLootType(int lootType) { m_lootTypes.push_back(lootType); }
    const std::vector<int>& getLootType() const { return m_lootTypes; }
    float getCrystalRate() const { return m_crystalRate; }
    int getEnemyGroupID() const { return m_groupId; }

    // Where the loot drops.
    void setPosX(float x) { m_dropPos.x = x; }
    void setPosY(float y) { m_dropPos.y = y; }
    float getPosX() const { return m_dropPos.x; }
    float getPosY() const { return m_dropPos.y; }

    void die() { m_dead = true; }
    bool isDead() const { return m_dead; }

private:
    int m_groupId = 0;
    int m_size = 0;
    int m_kills = 0;
    std::vector<int> m_lootTypes;
    float m_crystalRate = 1;
    engine::Point m_dropPos;
    bool m_reward = false;
    bool m_dead = false;
};
