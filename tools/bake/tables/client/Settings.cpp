/*
 * Bakes the settings as a fixed run of numbered values, and two tables of texts: error messages
 * and loading tips. The settings are first gathered by position in a vector, then written out one
 * row each.
 */
#include "bake/tables/client/Schemas.h"

namespace bake {

namespace {

constexpr int kValueCount = 69;

// The values that have a meaning. Every other one is baked as 0.
enum Position {
    kNearMissMargin = 16,
    kCrystalValues = 38,
    kEnemyScoreTiers = 46,
};

// The rise is strict: 10, 20, 20 is refused at the third number. The loop reads up to count, so
// asNumbers must give at least that many.
std::string risingNumbers(const Value& list, size_t count)
{
    const std::vector<double> numbers = list.asNumbers(count);
    for (size_t i = 1; i < count; ++i) {
        if (numbers[i] <= numbers[i - 1])
            list.fail("each number must be above the one before it");
    }
    return commas(numbers);
}

} // namespace

void bakeSettings(TableBaker& baker)
{
    withSection(baker, "settings", [&](const Value& settings) {
        std::vector<std::string> values(kValueCount, "0");
        values[kNearMissMargin] = decimal(numberIn(settings["near_miss_margin"], kNotNegative));
        values[kCrystalValues] = risingNumbers(settings["crystal_values"], 3);
        values[kEnemyScoreTiers] = risingNumbers(settings["enemy_score_tiers"], 4);
        // Writes the zeros too, so the rows run from 0 to 68 without a gap.
        for (int position = 0; position < kValueCount; ++position)
            baker.table("cfg/client_init_data.xd").add({Short{position}, values[position]});
    });
}

void bakeTexts(TableBaker& baker)
{
    withSection(baker, "messages", [&](const Value& messages) {
        constexpr int kDataError = 1000;
        constexpr int kAnimationError = 2001;
        TableWriter& table = baker.table("cfg/tips_game.xd");
        table.add({Short{kDataError}, messages["data_error"].asText()});
        table.add({Short{kAnimationError}, messages["animation_error"].asText()});
    });
    withSection(baker, "loading_tips", [&](const Value& tips) {
        // A tip's number is the table's size before the tip is added, so tips are numbered from 0
        // in source order.
        TableWriter& table = baker.table("cfg/tips_tips.xd");
        for (const Value& tip : tips.asList())
            table.add({Short{table.size()}, tip.asText()});
    });
}

} // namespace bake
