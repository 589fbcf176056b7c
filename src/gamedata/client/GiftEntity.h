#pragma once

#include "gamedata/profile/ItemInstance.h"

#include <string>
#include <vector>

class BinaryReadUtil;

// The rows of cfg/gift_data.xd, which the screens address by position.
enum GiftRow : int {
    kGiftLimitTime,
    kGiftLimitCount,
    kGiftDiscount,
    kGiftFirstDay, // the second and third day follow
    kGiftRowCount = kGiftFirstDay + 3,
};

// One gift pack and what it holds.
struct GiftEntity {
    void load(BinaryReadUtil* reader);

    int giftId = 0;
    int giftValue = 0;
    std::string giftName;
    std::vector<ItemInstance> giftItems;
    float giftFloat = 0.0f;
};
