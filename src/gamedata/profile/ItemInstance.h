#pragma once

#include <optional>
#include <string_view>

// So many of one item. A list of them is one grant: a gift pack, a lottery draw.
struct ItemInstance {
    // From "id,amount"; nothing when the amount is left out.
    static std::optional<ItemInstance> parse(std::string_view text);
    bool operator==(const ItemInstance&) const = default;

    int itemId = 0;
    int amount = 0;
};
