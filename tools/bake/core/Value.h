#pragma once

#include "bake/core/Error.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// A value of a TOML document that knows where it was written. Asking for the wrong type or for a missing
// field throws an Error at that line. Tables keep their written order and remember which fields were asked
// for, so that one refuseUnknown() at the end catches every misspelt field.
class Value {
public:
    enum class Type { Boolean, Integer, Real, Text, List, Table };

    static Value load(const std::string& path);
    static Value parse(std::string_view toml, const std::string& fileName);

    const Origin& origin() const { return m_origin; }
    // The name under which the value stands in its table; the items of a list have the list's.
    const std::string& key() const { return m_key; }
    [[noreturn]] void fail(const std::string& reason) const;

    bool isBoolean() const { return m_type == Type::Boolean; }
    bool isInteger() const { return m_type == Type::Integer; }
    bool isNumber() const { return isInteger() || m_type == Type::Real; }
    bool isText() const { return m_type == Type::Text; }
    bool isList() const { return m_type == Type::List; }
    bool isTable() const { return m_type == Type::Table; }

    bool asBoolean() const;
    int asInteger() const;
    int asInteger(int lowest, int highest) const;
    double asNumber() const;
    const std::string& asText() const;
    // The index of the text among the choices.
    int asChoice(std::initializer_list<std::string_view> choices) const;
    const std::vector<Value>& asList() const;
    // A list of exactly that many numbers.
    std::vector<double> asNumbers(size_t count) const;
    // The fields of a table whose keys are the author's own names, in written order. All count as known.
    const std::vector<Value>& asTable() const;

    // A field that must be there, and one that may be.
    const Value& operator[](std::string_view key) const;
    const Value* find(std::string_view key) const;

    // Optional fields. A missing list or table is empty.
    bool boolean(std::string_view key, bool fallback) const;
    int integer(std::string_view key, int fallback) const;
    double number(std::string_view key, double fallback) const;
    std::string text(std::string_view key, const std::string& fallback) const;
    const std::vector<Value>& list(std::string_view key) const;
    const std::vector<Value>& table(std::string_view key) const;

    // Throws at the first field, at any depth, that nothing has asked for.
    void refuseUnknown() const;

private:
    friend struct TomlConverter;

    void expect(bool holds, std::string_view what) const;

    Type m_type = Type::Table;
    Origin m_origin;
    std::string m_key;
    double m_number = 0;
    std::string m_text;
    std::vector<Value> m_children;
    mutable bool m_known = false;
};

} // namespace bake
