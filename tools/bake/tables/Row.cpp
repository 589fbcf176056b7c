/*
 * Reads typed and checked fields from a table, letting the chain of base rows supply what the
 * table lacks. The readers here all reach their field through find; those without a fallback use
 * operator[], and the numeric ones pass their values through numberIn. A field read through items
 * may hold one value or a list, which numbers and parts build on.
 */
#include "bake/tables/Row.h"

#include "bake/tables/TableWriter.h"

namespace bake {

Offset Offset::of(const Value& pair)
{
    const std::vector<double> numbers = pair.asNumbers(2);
    return {numbers[0], numbers[1]};
}

double numberIn(const Value& value, Range range)
{
    const double number = value.asNumber();
    // Negated so that NaN, which fails every comparison, is refused here.
    if (!(number >= range.lowest))
        value.fail("'" + value.key() + "' must be at least " + decimal(range.lowest));
    if (number > range.highest)
        value.fail("'" + value.key() + "' must be at most " + decimal(range.highest));
    return number;
}

void Row::require(bool holds, const std::string& reason) const
{
    if (!holds)
        fail(reason);
}

const Value* Row::find(std::string_view key) const
{
    // The base is asked in any case, so that a field which is overridden does not count as unknown.
    const Value* inherited = m_base ? m_base->find(key) : nullptr;
    const Value* own = m_value->find(key);
    return own ? own : inherited;
}

const Value& Row::operator[](std::string_view key) const
{
    const Value* field = find(key);
    // When no row of the chain has the field, it is demanded of this row's own table, so that a
    // failure does not point at a base.
    return field ? *field : (*m_value)[key];
}

bool Row::flag(std::string_view key, bool fallback) const
{
    const Value* field = find(key);
    return field ? field->asBoolean() : fallback;
}

int Row::integer(std::string_view key, Range range) const
{
    // Called for its check alone, before the conversion: within the default range of -1e9 to 1e9
    // the number fits an int.
    numberIn((*this)[key], range);
    return (*this)[key].asInteger();
}

int Row::integer(std::string_view key, int fallback, Range range) const
{
    return has(key) ? integer(key, range) : fallback;
}

double Row::number(std::string_view key, Range range) const
{
    return numberIn((*this)[key], range);
}

double Row::number(std::string_view key, double fallback, Range range) const
{
    return has(key) ? number(key, range) : fallback;
}

std::string Row::text(std::string_view key, const std::string& fallback) const
{
    return has(key) ? text(key) : fallback;
}

Offset Row::offset(std::string_view key, Offset fallback) const
{
    const Value* field = find(key);
    return field ? Offset::of(*field) : fallback;
}

int Row::choice(std::string_view key, std::initializer_list<std::string_view> choices) const
{
    const Value* field = find(key);
    return field ? field->asChoice(choices) : 0;
}

std::span<const Value> Row::items(std::string_view key) const
{
    const Value* field = find(key);
    if (!field)
        return {};
    if (field->isList())
        return field->asList();
    // The span looks at the value where it lies in the document; nothing is copied.
    return {field, 1};
}

std::vector<double> Row::numbers(std::string_view key, std::vector<double> fallback, Range range) const
{
    std::vector<double> result;
    for (const Value& item : items(key))
        result.push_back(numberIn(item, range));
    // An empty list counts like a missing field and gives the fallback.
    return result.empty() ? fallback : result;
}

std::vector<Row> Row::parts(std::string_view key) const
{
    std::vector<Row> rows;
    // Each part keeps a pointer to this row, which must therefore stay in place as long as the
    // parts are used.
    for (const Value& item : items(key))
        rows.emplace_back(item, this);
    if (rows.empty())
        rows.push_back(*this);
    return rows;
}

} // namespace bake
