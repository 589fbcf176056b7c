/*
 * Looks up fields across a stack of tables, where the last table that has a key wins. The typed
 * getters all go through find() and use their fallback only when no table has the field.
 */
#include "bake/art/Fields.h"

namespace bake {

Fields Fields::with(const Value& table) const
{
    // Works on a copy, so one set of defaults can be extended for many entries. Only pointers are
    // copied, not the tables.
    Fields fields = *this;
    fields.m_tables.push_back(&table);
    return fields;
}

const Value* Fields::find(std::string_view key) const
{
    // Every table is asked, so that a hidden field does not count as unknown.
    const Value* last = nullptr;
    for (const Value* table : m_tables) {
        if (const Value* field = table->find(key))
            last = field;
    }
    return last;
}

bool Fields::boolean(std::string_view key, bool fallback) const
{
    const Value* field = find(key);
    return field ? field->asBoolean() : fallback;
}

int Fields::integer(std::string_view key, int fallback, int lowest, int highest) const
{
    const Value* field = find(key);
    // The range is checked for a written value, not for the fallback.
    return field ? field->asInteger(lowest, highest) : fallback;
}

double Fields::number(std::string_view key, double fallback) const
{
    const Value* field = find(key);
    return field ? field->asNumber() : fallback;
}

std::string Fields::text(std::string_view key, const std::string& fallback) const
{
    const Value* field = find(key);
    return field ? field->asText() : fallback;
}

Box readBox(const Value& value)
{
    // Any length other than 2 is read as four numbers, so a list of three is held to that form.
    const Box box = Box::fromNumbers(value.asNumbers(value.asList().size() == 2 ? 2 : 4));
    if (box.width <= 0 || box.height <= 0)
        value.fail("'" + value.key() + "' must have a width and a height");
    return box;
}

} // namespace bake
