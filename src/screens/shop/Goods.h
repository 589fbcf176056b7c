#pragma once

#include "gamedata/profile/ItemInstance.h"
#include "platform/PayPoint.h"

#include <vector>

// What the shop's offers and daily gifts hold, and how the player gets it. Nothing here needs a screen,
// since a payment may succeed long after its offer has closed. Each grant is saved in one write.
namespace goods {

constexpr int kDailyGiftCount = 3;

// For the three packs and the third plane.
std::vector<ItemInstance> soldAt(PayPoint payPoint);
void grant(PayPoint payPoint);
// For the fourth or fifth plane that came some other way: the pack that sells it is no longer offered.
void grantPackPlane(int itemId);

// Empty once all three have been taken.
std::vector<ItemInstance> nextDailyGift();
void grantDailyGift();

} // namespace goods
