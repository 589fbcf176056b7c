#pragma once

#include "gamedata/profile/ItemIds.h"

// The player's stock as a fight uses it. Changes stay in memory until the fight's end saves or undoes them.
namespace stock {

// Held to what a label can show.
int count(ItemId item);
void add(ItemId item, int amount);
// Takes one, and answers whether there was one to take.
bool spend(ItemId item);

} // namespace stock
