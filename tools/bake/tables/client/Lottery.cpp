/*
 * Bakes one row for each lottery mode, holding its whole list of draws in order. modeCells walks
 * the list once, has checkDraw test each draw by itself, and tracks what depends on the draws
 * together: the shard count and the last prize, which sets how long the list must be.
 */
#include "bake/tables/client/Grant.h"
#include "bake/tables/client/Schemas.h"

namespace bake {

namespace {

// Draws are counted from 1.
constexpr int kFreeDraws = 3;
constexpr int kPromisedDraw = 15;
constexpr int kShardsInPlane = 5;
// A batch of five must be possible from any draw up to the last prize.
constexpr int kSpareDraws = 4;
// What the result views have room for.
constexpr int kMostItems = 2;

struct Mode {
    int id;
    std::string name;
    std::string promisedPlane;
    bool hasShards;
};

const Mode kModes[] = {
    {1, "no_pack", "plane_3", true},
    {2, "count_limited_bought", "plane_4", false},
    {3, "time_limited_bought", "plane_3", false},
};

// number is the draw's place in the list. Together these rules leave draw 15 with the promised
// plane and nothing beside it.
void checkDraw(const Row& draw, const Grant& grant, int number, const Mode& mode)
{
    draw.require(grant.size() <= kMostItems, "a draw shows at most two items");
    draw.require(grant.planeCount() == 0 || grant.size() == 1, "a plane is drawn alone");
    draw.require(grant.planeCount() == 0 || number > kFreeDraws, "the three free draws give no plane");
    draw.require(grant.planeCount() == grant.amountOf("plane_3") + grant.amountOf("plane_4"),
                 "the lottery can show only one plane_3 or one plane_4");
    draw.require(number != kPromisedDraw || grant.amountOf(mode.promisedPlane) > 0,
                 "the lottery promises " + mode.promisedPlane + " at draw 15");
    draw.require(grant.amountOf("shard") <= (mode.hasShards ? 1 : 0),
                 "shards are counted one to a draw, and only in the no_pack list");
}

Cells modeCells(const Value& list, const Mode& mode)
{
    std::vector<std::string> draws;
    std::vector<double> worths;
    int shards = 0;
    // Stays at 15 for a list without shards, which then needs at least 15 + 4 = 19 draws.
    int lastPrize = kPromisedDraw;
    for (const Value& source : list.asList()) {
        const Row draw(source);
        const Grant grant(draw["items"]);
        const int number = int(draws.size()) + 1;
        checkDraw(draw, grant, number, mode);
        // && stops before ++ on a draw without a shard. A sixth shard leaves lastPrize alone and
        // is refused after the loop.
        if (grant.amountOf("shard") > 0 && ++shards == kShardsInPlane) {
            draw.require(number > kPromisedDraw,
                         "the fifth shard ends the lottery, so it must come after draw 15");
            lastPrize = number;
        }
        // draws and worths grow together, so the same place in both cells means the same draw.
        draws.push_back(std::to_string(mode.id) + ";" + grant.text());
        worths.push_back(draw.number("worth", kPositive));
    }
    if (mode.hasShards && shards != kShardsInPlane)
        list.fail("this list needs exactly five shards");
    // With the fifth shard at draw 20, a batch of five started there takes draws 20 to 24, so 24
    // are needed.
    if (std::ssize(draws) < lastPrize + kSpareDraws)
        list.fail("four spare draws must follow the last prize, at draw " + std::to_string(lastPrize));
    return {mode.id, joined(draws, "|"), commas(worths)};
}

} // namespace

void bakeLottery(TableBaker& baker)
{
    withSection(baker, "lottery", [&](const Value& lottery) {
        for (const Mode& mode : kModes)
            baker.table("data/lottery_data.xd").add(modeCells(lottery[mode.name], mode));
    });
}

} // namespace bake
