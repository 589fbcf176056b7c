/*
 * Counts a group's kills and marks the reward as due from the kill that reaches the group's size.
 */
#include "battle/entities/enemy/EnemyGroupLoot.h"

EnemyGroupLoot* EnemyGroupLoot::create(int groupId, int size, int lootType)
{
    EnemyGroupLoot* loot = create(groupId, size);
    loot->addLootType(lootType);
    return loot;
}

bool EnemyGroupLoot::init(int groupId, int size)
{
    m_groupId = groupId;
    m_size = size;
    return true;
}

void EnemyGroupLoot::addEnemyCount()
{
    if (++m_kills >= m_size)
        m_reward = true;
}
