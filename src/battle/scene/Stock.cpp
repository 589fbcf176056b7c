#include "battle/scene/Stock.h"

#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserEntity.h"

#include <algorithm>
#include <climits>

namespace stock {

int count(ItemId item)
{
    const long long held = HeronData::sharedData()->userEntity()->count(item);
    return static_cast<int>(std::clamp<long long>(held, 0, INT_MAX));
}

void add(ItemId item, int amount)
{
    HeronData::sharedData()->userEntity()->itemCounts[item] += amount;
}

bool spend(ItemId item)
{
    if (count(item) == 0)
        return false;
    add(item, -1);
    return true;
}

} // namespace stock
