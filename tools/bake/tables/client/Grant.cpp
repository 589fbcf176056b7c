/*
 * Reads a table of item names and amounts into a list, refusing unknown names and empty tables,
 * and answers questions about it or writes it out as ids and amounts.
 */
#include "bake/tables/client/Grant.h"

#include "bake/tables/TableWriter.h"

#include <algorithm>

namespace bake {

namespace {

constexpr int kLargestAmount = 99999;

// planeCount recognises planes by the prefix "plane_", so a new plane's name must keep it.
const std::map<std::string, int, std::less<>> kItemIds = {
    {"shield", 2},   {"crystal", 7},  {"bomb", 14},  {"plane_1", 21}, {"plane_2", 22},
    {"plane_3", 23}, {"plane_4", 24}, {"shard", 25}, {"life", 26},    {"magnet", 33},
};

} // namespace

Grant::Grant(const Value& items)
{
    for (const Value& item : items.asTable()) {
        const auto known = kItemIds.find(item.key());
        if (known == kItemIds.end())
            item.fail("there is no item called '" + item.key() + "'");
        // Amounts start at 1, so a 0 from amountOf can only mean that the item is absent.
        m_items.push_back({item.key(), known->second, item.asInteger(1, kLargestAmount)});
    }
    if (m_items.empty())
        items.fail("it must hold at least one item");
}

int Grant::amountOf(std::string_view item) const
{
    const auto found = std::ranges::find(m_items, item, &Item::name);
    return found == m_items.end() ? 0 : found->amount;
}

int Grant::planeCount() const
{
    return int(
        std::ranges::count_if(m_items, [](const Item& item) { return item.name.starts_with("plane_"); }));
}

std::string Grant::text() const
{
    std::vector<std::string> entries;
    // 500 crystals and 2 bombs become "7,500;14,2".
    for (const Item& item : m_items)
        entries.push_back(commasOf(item.id, item.amount));
    return joined(entries, ";");
}

} // namespace bake
