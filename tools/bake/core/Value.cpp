/*
 * Gives checked access to a tree of parsed values, where each failure is thrown with the origin of
 * the value concerned. The lookups by key go through find(), which marks the field as known, and
 * asTable() marks all fields at once; refuseUnknown() reads these marks, so it must come after all
 * lookups. Optional getters fall back only when a field is missing: one of the wrong type still
 * throws.
 */
#include "bake/core/Value.h"

#include <climits>

namespace bake {

namespace {

// Lives as long as the program, so list() and table() can return a reference to it for a missing
// field.
const std::vector<Value> kNoValues;

} // namespace

void Value::fail(const std::string& reason) const
{
    throw Error(m_origin, reason);
}

void Value::expect(bool holds, std::string_view what) const
{
    if (!holds)
        fail("'" + m_key + "' must be " + std::string(what));
}

bool Value::asBoolean() const
{
    expect(isBoolean(), "true or false");
    return m_number != 0;
}

int Value::asInteger() const
{
    return asInteger(INT_MIN, INT_MAX);
}

int Value::asInteger(int lowest, int highest) const
{
    expect(isInteger(), "a whole number");
    // The range is checked on the double, before the cast, since casting a number that int cannot
    // hold is undefined.
    if (m_number < lowest || m_number > highest)
        expect(false, "from " + std::to_string(lowest) + " to " + std::to_string(highest));
    return static_cast<int>(m_number);
}

double Value::asNumber() const
{
    expect(isNumber(), "a number");
    return m_number;
}

const std::string& Value::asText() const
{
    expect(isText(), "a text");
    return m_text;
}

int Value::asChoice(std::initializer_list<std::string_view> choices) const
{
    int index = 0;
    std::string names;
    // The index rises once for each choice passed over, so a match on the third returns 2. The
    // names gathered on the way serve the message if none matches.
    for (std::string_view choice : choices) {
        if (choice == asText())
            return index;
        names += (index++ > 0 ? ", " : "") + std::string(choice);
    }
    fail("'" + m_key + "' must be one of: " + names);
}

const std::vector<Value>& Value::asList() const
{
    expect(isList(), "a list");
    return m_children;
}

std::vector<double> Value::asNumbers(size_t count) const
{
    // A wrong length is reported at the list, but an item that is no number is reported at the
    // item.
    if (!isList() || m_children.size() != count)
        expect(false, "a list of " + std::to_string(count) + " numbers");
    std::vector<double> numbers;
    for (const Value& item : m_children)
        numbers.push_back(item.asNumber());
    return numbers;
}

const std::vector<Value>& Value::asTable() const
{
    expect(isTable(), "a table");
    // Only this level is marked; fields inside nested tables must still be asked for.
    for (const Value& field : m_children)
        field.m_known = true;
    return m_children;
}

const Value& Value::operator[](std::string_view key) const
{
    const Value* field = find(key);
    if (!field)
        fail("'" + std::string(key) + "' is missing");
    return *field;
}

const Value* Value::find(std::string_view key) const
{
    expect(isTable(), "a table");
    for (const Value& field : m_children) {
        if (field.m_key == key) {
            field.m_known = true;
            return &field;
        }
    }
    return nullptr;
}

bool Value::boolean(std::string_view key, bool fallback) const
{
    const Value* field = find(key);
    return field ? field->asBoolean() : fallback;
}

int Value::integer(std::string_view key, int fallback) const
{
    const Value* field = find(key);
    return field ? field->asInteger() : fallback;
}

double Value::number(std::string_view key, double fallback) const
{
    const Value* field = find(key);
    return field ? field->asNumber() : fallback;
}

std::string Value::text(std::string_view key, const std::string& fallback) const
{
    const Value* field = find(key);
    return field ? field->asText() : fallback;
}

const std::vector<Value>& Value::list(std::string_view key) const
{
    const Value* field = find(key);
    return field ? field->asList() : kNoValues;
}

const std::vector<Value>& Value::table(std::string_view key) const
{
    const Value* field = find(key);
    return field ? field->asTable() : kNoValues;
}

void Value::refuseUnknown() const
{
    for (const Value& child : m_children) {
        // Items of a list are never marked, so only the fields of a table are tested, but the
        // search goes on through lists to the tables inside them.
        if (isTable() && !child.m_known)
            child.fail("unknown field '" + child.m_key + "'");
        child.refuseUnknown();
    }
}

} // namespace bake
