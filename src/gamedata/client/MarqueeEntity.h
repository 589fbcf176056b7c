#pragma once

#include <string>

class BinaryReadUtil;

// One line of news for the notice banner.
struct MarqueeEntity {
    enum class Type { None, LimitCountGift, LimitTimeGift, OwnPurchase, Defense, DiscountGift };

    // Reads the delay and the stock count from a row of cfg/limit-gift_data.xd.
    void load(BinaryReadUtil* reader, int version);

    Type type = Type::None;
    // Seconds, from which the banner works out its wait before the line.
    int delay = 0;
    // In the styled label's markup.
    std::string text;
    // How far the count-limited pack's stock falls when the line is shown.
    int stockCount = 0;
};
