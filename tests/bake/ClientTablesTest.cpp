/*
 * Bakes short TOML sources into client tables and checks both outcomes: a source that breaks a
 * rule is refused with its line, and a sound one can be read back by the game's own loader.
 * errorsOf carries the cases: it writes the source to a scratch folder, plans the bake, runs the
 * plan and hands back the errors. The reading test goes on from the same folder, so it keeps that
 * folder itself.
 */
#include "bake/core/Runner.h"
#include "bake/tables/client/Schemas.h"
#include "engine/io/Files.h"
#include "gamedata/items/ItemRules.h"
#include "gamedata/items/NItemData.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

using namespace bake;

namespace {

// Bakes the source into the folder's resources/ and returns the errors.
std::vector<std::string> errorsOf(const std::string& source, const ScratchFolder& content = {})
{
    content.write("tables/client.toml", source);
    Plan plan(content.path(), content / "cache");
    TableBaker baker(plan);
    bakeClientTables(baker);
    baker.finish();
    runPlan(plan, content / "resources");
    return plan.errors();
}

// The first list of the lottery, with draw n on line n + 1; those that are not given are bombs.
std::string lottery(int draws, const std::map<int, std::string>& given)
{
    std::string source = "lottery.no_pack = [\n";
    for (int draw = 1; draw <= draws; ++draw)
        source +=
            "{ worth = 1, items = { " + (given.contains(draw) ? given.at(draw) : "bomb") + " = 1 } },\n";
    return source + "]";
}

TEST(ClientTables, WhatWouldBreakAPromiseIsRefusedWithItsLine)
{
    const std::string gift = "[gift.time_limited]\nname = 'pack'\n";
    const std::map<int, std::string> early = {
        {1, "shard"}, {2, "shard"}, {3, "shard"}, {4, "shard"}, {5, "shard"}};
    const std::map<int, std::string> late = {{1, "shard"}, {2, "shard"},    {3, "shard"},
                                             {4, "shard"}, {15, "plane_3"}, {16, "shard"}};
    const std::pair<std::string, const char*> cases[] = {
        {gift + "items = { plane_3 = 1 }", "client.toml:1:.*must hold plane_4"},
        {gift + "items = { plane_4 = 1, bombs = 1 }", "client.toml:3:.*no item called 'bombs'"},
        {"banner.sales = [\n{ delay = 8, count = 40 },\n{ delay = 8, count = 7 }]",
         "client.toml:3:.*sells out"},
        {"banner.sales = [\n{ delay = 8, count = 4, colour = 1 }]", "client.toml:2:.*colour"},
        {lottery(20, {{3, "plane_3"}}), "client.toml:4:.*free draws give no plane"},
        {lottery(20, {{15, "plane_4"}}), "client.toml:16:.*promises plane_3"},
        {lottery(20, early), "client.toml:6:.*fifth shard"},
        {lottery(19, late), "client.toml:1:.*four spare draws"},
    };
    // ElementsAre with one matcher wants exactly one error, so a mistake that is reported twice
    // fails as well.
    for (const auto& [source, expected] : cases)
        EXPECT_THAT(errorsOf(source), testing::ElementsAre(testing::ContainsRegex(expected))) << source;
}

// No shipped row exercises these columns. A second row reads right only when the first had the right widths.
TEST(ClientTables, TheItemTablesAreReadAsTheyWereWritten)
{
    std::string source = "[items]\n"
                         "upgrades = [{}, { table = 1, level = 2, price = 30 }]\n"
                         "advances = [{}, { quality = 1, star = 2, premium_coins = 40 }]\n"
                         "mix_requirements = [{}, { id = 8, star = 3 }]\n"
                         "mixes = [{}, { type = 2, requirements = '8' }]\n"
                         "sorts.loot = {}\n";
    for (const std::string sort : {"armor", "weapon", "prop", "gift", "extra", "wheel_effect", "drug",
                                   "expand", "ready", "box", "money", "key", "material", "pilot_chip"})
        source += "sorts." + sort + ".templates = [{}, { id = 5, name = 'second' }]\n";
    // Passed in so that it outlives the bake: the default argument is a temporary that ends with
    // the call, and the loader still has to read resources/.
    const ScratchFolder content;
    ASSERT_THAT(errorsOf(source, content), testing::IsEmpty());

    engine::Files::setResourceRoot(content / "resources");
    NItemData::loadData();
    for (int sort = 0; sort < kItemSortCount; ++sort) {
        const NItemData* item = NItemData::getItemData(sort, 5, 0, 0);
        // Loot alone was given no templates, so a null item is the right answer there, and the
        // name is compared only when there is an item.
        EXPECT_EQ(item && item->name == "second", sort != kItemSortLoot) << sort;
    }
    EXPECT_EQ(NItemData::getUpgradeDataWithLv(1, 2)->salePrice, 30);
    EXPECT_EQ(NItemData::getAdvanceDataWithStar(1, 2)->premiumCoins, 40);
    // The mix names its requirement by id: '8' has to lead to the row with id 8, whose star is 3.
    EXPECT_EQ(NItemData::getMixData(kItemMixType{2})->requirements.at(0)->starId, 3);
}

} // namespace
