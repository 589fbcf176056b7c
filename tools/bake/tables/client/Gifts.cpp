/*
 * Writes the table of gifts and the table of the banner's sales. Each fixed gift slot finds its
 * section by name, Grant reads the items, and giftCells checks them against the slot's promised
 * plane and the room in the pop-up. The banner instead follows a stock that shrinks from sale to
 * sale and must not run out.
 */
#include "bake/tables/client/Grant.h"
#include "bake/tables/client/Schemas.h"

namespace bake {

namespace {

// What the reward pop-up has room for.
constexpr int kMostItemsAlone = 3;
// The plane itself comes on top, so such a gift may hold five items.
constexpr int kMostItemsBesidePlane = 4;
constexpr int kStartingStock = 47;

struct GiftSlot {
    std::string name;
    // The plane that the game's screens promise with this gift; empty for none.
    std::string plane;
};

// In the order of the rows, which the screens address by position.
const GiftSlot kGiftSlots[] = {
    {"time_limited", "plane_4"},
    {"count_limited", "plane_3"},
    {"discount", "plane_4"},
    {"day_1", ""},
    {"day_2", ""},
    {"day_3", "plane_1"},
};

Cells giftCells(const Row& gift, const GiftSlot& slot, int id)
{
    const Grant grant(gift["items"]);
    // amountOf gives 0 for an item that the gift lacks.
    gift.require(slot.plane.empty() || grant.amountOf(slot.plane) > 0, "this gift must hold " + slot.plane);
    // Counts kinds of plane, not amounts.
    gift.require(grant.planeCount() <= 1, "the reward pop-up shows only one plane");
    gift.require(grant.size() <= (grant.planeCount() > 0 ? 1 + kMostItemsBesidePlane : kMostItemsAlone),
                 "the reward pop-up shows three items, or a plane and four");
    return {id, gift.integer("price", 0, kNotNegative), gift.text("name"), grant.text(),
            gift.number("worth", 0, kNotNegative)};
}

} // namespace

void bakeGifts(TableBaker& baker)
{
    withSection(baker, "gift", [&](const Value& gifts) {
        TableWriter& table = baker.table("cfg/gift_data.xd");
        // The row's id is its position, so reordering the slots changes the ids.
        for (const GiftSlot& slot : kGiftSlots)
            table.add(giftCells(Row(gifts[slot.name]), slot, table.size()));
    });
}

void bakeBanner(TableBaker& baker)
{
    withSection(baker, "banner", [&](const Value& banner) {
        constexpr int kLongestDelay = 600;
        TableWriter& table = baker.table("cfg/limit-gift_data.xd");
        int stock = kStartingStock;
        for (const Value& sale : banner["sales"].asList()) {
            const int count = sale["count"].asInteger(1, kStartingStock);
            // At least one pack must remain: after sales of 20 and 20, a third of 6 leaves 1 and
            // passes, while 7 leaves 0 and fails.
            stock -= count;
            if (stock <= 0)
                sale.fail("the pack sells out here: the counts must sum to less than " +
                          std::to_string(kStartingStock));
            table.add({table.size(), sale["delay"].asInteger(1, kLongestDelay), count});
        }
    });
}

} // namespace bake
