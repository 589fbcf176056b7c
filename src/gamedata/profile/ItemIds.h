#pragma once

// The items of the player's stock. A plane is owned while the count of its item is above 0.
enum ItemId : int {
    kItemShield = 2,
    kItemCrystal = 7,
    kItemBomb = 14,
    kItemPlane0 = 20,
    kItemPlane1 = 21, // the third daily gift
    kItemPlane2 = 22, // sold in the shop
    kItemPlane3 = 23, // the count-limited pack
    kItemPlane4 = 24, // the time-limited pack, or five shards
    kItemShard = 25,
    kItemLife = 26,
    kItemMagnet = 33,
};

constexpr int kPlaneCount = 5;
constexpr int kMaxPlaneLevel = 3;
constexpr int kLastStageIndex = 11;

constexpr int planeItem(int planeIndex)
{
    return kItemPlane0 + planeIndex;
}
