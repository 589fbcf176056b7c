/*
 * Looks up counts and levels without adding entries, so asking about unknown items or planes
 * changes nothing.
 */
#include "gamedata/profile/UserEntity.h"

long long UserEntity::count(int itemId) const
{
    const auto found = itemCounts.find(itemId);
    return found == itemCounts.end() ? 0 : found->second;
}

int UserEntity::planeLevel(int planeIndex) const
{
    return planeIndex >= 0 && planeIndex < std::ssize(planeLevels) ? planeLevels[planeIndex] : 0;
}
