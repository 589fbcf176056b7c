/*
 * Turns the items section into a table with one row per sort, a template table for each sort but
 * loot, and four rule tables. The layouts are data: constant lists of runs name the fields of each
 * table in file order, and cellsOf walks such a list to make cells from a source row. The order of
 * entries in a list is therefore the order of the columns written, and a layout is changed by
 * editing its list.
 */
#include "bake/tables/client/Schemas.h"

// The item system's tables. The game reads them all but uses only the loot templates, which are baked with
// the loot rows; so the rest are plain columns, and whatever a row leaves out is 0 or empty.

namespace bake {

namespace {

enum class Width { Flag, Byte, Short, Int, Float, Text };

// Fields of one width that follow each other in the file.
struct Run {
    Width width;
    std::vector<const char*> fields;
};

using Columns = std::vector<Run>;

struct Sort {
    const char* key;
    // Columns that follow kTemplateHead in the sort's template table; empty when the head is all
    // there is, as for money.
    Columns tail;
};

struct RuleTable {
    const char* name;
    const char* path;
    Columns columns;
};

// Takes first by value, so shared constants such as kEquipment stay unchanged when a sort appends
// its own runs.
Columns operator+(Columns first, const Columns& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const Columns kSortColumns = {
    {Width::Text, {"name"}},
    {Width::Flag, {"not_stackable", "no_slot_limit", "usable", "sellable", "upgradable", "advanceable"}},
    {Width::Short, {"exp_percent"}},
};
const Columns kTemplateHead = {
    {Width::Short, {"id", "star"}},
    {Width::Text, {"name"}},
    {Width::Byte, {"quality"}},
    {Width::Short, {"min_level", "max_level"}},
    {Width::Text, {"description", "second_description", "icon"}},
};
// A field that the format has and nothing reads: it is always 0 or empty.
constexpr const char* kKept = "";
// Armor and weapon put these 11 columns between the head and their own. An armor row is 9 head
// columns, these 11 and 10 of its own, 30 in all. This must stay above kSorts, whose initializer
// copies it at startup.
const Columns kEquipment = {
    {Width::Int, {kKept, kKept, kKept, kKept}},
    {Width::Text, {kKept, kKept}},
    {Width::Float, {"score_bonus", "score_bonus_per_level", "gold_bonus", "gold_bonus_per_level"}},
    {Width::Short, {"mars"}},
};

// A sort's number is its position here.
const Sort kSorts[] = {
    {"armor", kEquipment + Columns{{Width::Float, {"health", "health_per_level", kKept, kKept, kKept}},
                                   {Width::Text, {kKept, kKept, "animation", "pictures", kKept}}}},
    {"weapon", kEquipment + Columns{{Width::Int, {kKept}},
                                    {Width::Float, {"attack", "attack_per_level"}},
                                    {Width::Int, {kKept}},
                                    {Width::Text, {kKept}}}},
    {"prop", {{Width::Int, {"price", kKept}}, {Width::Text, {kKept}}}},
    {"gift", {{Width::Int, {"price", "coins", "premium_coins"}}, {Width::Text, {"items"}}}},
    {"extra", {{Width::Int, {"price", "exp"}}}},
    {"wheel_effect", {{Width::Int, {"price"}}}},
    {"drug", {{Width::Int, {"price"}}, {Width::Byte, {"type"}}, {Width::Int, {"parameter"}}}},
    {"expand", {}},
    {"loot", {}},
    {"ready", {{Width::Text, {kKept, kKept}}}},
    {"box", {{Width::Byte, {kKept}}}},
    {"money", {}},
    {"key", {{Width::Int, {"price"}}}},
    {"material", {}},
    {"pilot_chip", {}},
};

// In advances, quality is named twice, so one source value fills both the first and the third
// column.
const RuleTable kRuleTables[] = {
    {"upgrades",
     "cfg/item-cfg_upgrade.xd",
     {{Width::Byte, {"table"}},
      {Width::Short, {"level"}},
      {Width::Int, {"exp_to_next", "exp_when_consumed", "module_coins", "price"}}}},
    {"advances",
     "cfg/item-cfg_advance.xd",
     {{Width::Byte, {"quality"}},
      {Width::Short, {"star"}},
      {Width::Byte, {"quality", "upgrade_table"}},
      {Width::Short, {kKept, "level_needed"}},
      {Width::Byte, {"same_material"}},
      {Width::Short, {"material_level"}},
      {Width::Text, {"special_material"}},
      {Width::Short, {"level_after", "quality_after"}},
      {Width::Int, {"coins", "premium_coins"}}}},
    {"mix_requirements",
     "cfg/item-mix_require.xd",
     {{Width::Int, {"id"}}, {Width::Text, {"sorts", "items"}}, {Width::Short, {"star"}}}},
    {"mixes",
     "cfg/item-mix_consume.xd",
     {{Width::Byte, {"type"}},
      {Width::Short, {"item_count"}},
      {Width::Int, {"cost", "cost_ceiling"}},
      {Width::Text, {kKept, "requirements"}}}},
};

// Byte, Short and Int are all read with integer and differ only in the cell type, which carries
// the width to the writer.
Cell cellOf(const Value& row, const char* field, Width width)
{
    switch (width) {
    case Width::Flag: return row.boolean(field, false);
    case Width::Byte: return Byte{row.integer(field, 0)};
    case Width::Short: return Short{row.integer(field, 0)};
    case Width::Int: return row.integer(field, 0);
    case Width::Float: return row.number(field, 0);
    case Width::Text: break;
    }
    return row.text(field, "");
}

// Appends to the cells passed in, which lets bakeItems put a sort's number and key ahead of its
// named columns.
Cells cellsOf(const Value& row, const Columns& columns, Cells cells = {})
{
    for (const Run& run : columns) {
        for (const char* field : run.fields)
            cells.push_back(cellOf(row, field, run.width));
    }
    return cells;
}

void bakeRows(TableWriter& table, const std::vector<Value>& rows, const Columns& columns)
{
    for (const Value& row : rows)
        table.add(cellsOf(row, columns));
}

} // namespace

void bakeItems(TableBaker& baker)
{
    withSection(baker, "items", [&](const Value& items) {
        TableWriter& sorts = baker.table("cfg/item-cfg_attr.xd");
        for (const Sort& sort : kSorts) {
            // A std::string, so that the comparison with loot is by content and the path can be
            // built with +.
            const std::string key = sort.key;
            const Value& source = items["sorts"][key];
            // size() is read before add puts the row in, so armor gets 0 and weapon 1.
            sorts.add(cellsOf(source, kSortColumns, {Byte{sorts.size()}, key}));
            // Only the template table is left out for loot. Without its row above, ready and the
            // sorts after it would get lower numbers.
            if (key != "loot")
                bakeRows(baker.table("cfg/item_" + key + ".xd"), source.list("templates"),
                         kTemplateHead + sort.tail);
        }
        for (const RuleTable& rules : kRuleTables)
            bakeRows(baker.table(rules.path), items.list(rules.name), rules.columns);
    });
}

} // namespace bake
