#pragma once

#include "bake/core/Value.h"

namespace bake {

// The items that a gift or a lottery draw hands out, written as { crystal = 500, bomb = 2 } and shown to
// the player in that order.
class Grant {
public:
    explicit Grant(const Value& items);

    int size() const { return int(m_items.size()); }
    // By the name that the sources use: "shard", "plane_3".
    int amountOf(std::string_view item) const;
    int planeCount() const;
    // "id,amount;id,amount"
    std::string text() const;

private:
    struct Item {
        std::string name;
        int id = 0;
        int amount = 0;
    };

    std::vector<Item> m_items;
};

} // namespace bake
