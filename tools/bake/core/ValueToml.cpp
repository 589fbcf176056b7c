/*
 * Parses TOML text and copies the parser's tree into Value objects, each with its file, line and
 * key. Syntax errors and unsupported types both come out as an Error at their line.
 */
#include "bake/core/Value.h"

#include "bake/core/Files.h"

#include <algorithm>
#include <toml++/toml.h>

namespace bake {

// A friend of Value, so it can fill the private fields directly. It only refers to the file name,
// which must outlive it.
struct TomlConverter {
    const std::string& fileName;

    Value convert(const toml::node& node, std::string_view key) const
    {
        Value value;
        value.m_origin = {fileName, static_cast<int>(node.source().begin.line)};
        value.m_key = key;
        // The type is not set here because a new Value starts as a table.
        if (const toml::table* table = node.as_table()) {
            addFields(value, *table);
        } else if (const toml::array* array = node.as_array()) {
            value.m_type = Value::Type::List;
            value.m_children.reserve(array->size());
            for (const toml::node& item : *array)
                value.m_children.push_back(convert(item, key));
        } else if (const auto* text = node.as_string()) {
            value.m_type = Value::Type::Text;
            value.m_text = text->get();
        } else if (const auto* flag = node.as_boolean()) {
            value.m_type = Value::Type::Boolean;
            value.m_number = flag->get();
        } else if (const auto* integer = node.as_integer()) {
            value.m_type = Value::Type::Integer;
            // Integers share the double with real numbers, exact up to 2^53; the type remembers
            // which was written.
            value.m_number = static_cast<double>(integer->get());
        } else if (const auto* real = node.as_floating_point()) {
            value.m_type = Value::Type::Real;
            value.m_number = real->get();
        } else {
            value.fail("dates and times are not used here");
        }
        return value;
    }

    // The parser sorts a table by key, but the written order is the order of rows and layers.
    void addFields(Value& value, const toml::table& table) const
    {
        // Pointers into the parsed table let the fields be sorted without copying whole subtrees.
        std::vector<std::pair<const toml::key*, const toml::node*>> fields;
        for (const auto& [key, node] : table)
            fields.emplace_back(&key, &node);
        std::ranges::sort(fields, [](const auto& a, const auto& b) {
            // Positions compare by line, then column, so { b = 1, a = 2 } on one line also keeps b
            // first.
            return a.first->source().begin < b.first->source().begin;
        });
        value.m_children.reserve(fields.size());
        for (const auto& [key, node] : fields)
            value.m_children.push_back(convert(*node, key->str()));
    }
};

Value Value::load(const std::string& path)
{
    return parse(readFile(path), path);
}

Value Value::parse(std::string_view toml, const std::string& fileName)
{
    try {
        // The parsed tree is a temporary that dies with this statement, so the conversion has to
        // copy all it keeps.
        return TomlConverter{fileName}.convert(toml::parse(toml), "");
    } catch (const toml::parse_error& error) {
        throw Error({fileName, static_cast<int>(error.source().begin.line)},
                    std::string(error.description()));
    }
}

} // namespace bake
