/*
 * Reads and changes the user's item counts in memory, with what is read clamped to the range 0 to
 * INT_MAX.
 */
#include "battle/scene/Stock.h"

#include "gamedata/client/Client.h"
#include "gamedata/profile/UserEntity.h"

#include <algorithm>
#include <climits>

namespace stock {

int count(ItemId item)
{
    const long long held = client::user().count(item);
    return static_cast<int>(std::clamp<long long>(held, 0, INT_MAX));
}

void add(ItemId item, int amount)
{
    client::user().itemCounts[item] += amount;
}

bool spend(ItemId item)
{
    // A stored count below zero reads as 0 here, so it is refused too.
    if (count(item) == 0)
        return false;
    add(item, -1);
    return true;
}

} // namespace stock
