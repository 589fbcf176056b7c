#pragma once

#include "bake/core/Value.h"

#include <span>

namespace bake {

// A place or a displacement in design points, x to the right and y downward.
struct Offset {
    double x = 0;
    double y = 0;

    static Offset of(const Value& pair);
    bool operator==(const Offset&) const = default;
};

// The numbers that a field accepts, both ends included.
struct Range {
    double lowest;
    double highest;
};

constexpr Range kAnyNumber{-1e9, 1e9};
constexpr Range kNotNegative{0, 1e9};
constexpr Range kPositive{1e-3, 1e9};
constexpr Range kAtLeastOne{1, 1e9};

double numberIn(const Value& value, Range range);

// A TOML table read as one row. A field that it leaves out is taken from its base: the row that it is `like`,
// or the row that it is a part of. A reader without a fallback demands its field. The documents own the
// values, and the base must outlive the row.
class Row {
public:
    explicit Row(const Value& value, const Row* base = nullptr) : m_value(&value), m_base(base) {}

    const Value& value() const { return *m_value; }
    const std::string& name() const { return m_value->key(); }
    [[noreturn]] void fail(const std::string& reason) const { m_value->fail(reason); }
    void require(bool holds, const std::string& reason) const;

    const Value* find(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    bool flag(std::string_view key, bool fallback = false) const;
    int integer(std::string_view key, Range range = kAnyNumber) const;
    int integer(std::string_view key, int fallback, Range range = kAnyNumber) const;
    double number(std::string_view key, Range range = kAnyNumber) const;
    double number(std::string_view key, double fallback, Range range = kAnyNumber) const;
    std::string text(std::string_view key) const { return (*this)[key].asText(); }
    std::string text(std::string_view key, const std::string& fallback) const;
    Offset offset(std::string_view key, Offset fallback = {}) const;
    // The index of the field's text among the choices; the first when the field is left out.
    int choice(std::string_view key, std::initializer_list<std::string_view> choices) const;

    // The items of a list. One value counts as a list of one, and a missing field as an empty list.
    std::span<const Value> items(std::string_view key) const;
    std::vector<double> numbers(std::string_view key, std::vector<double> fallback, Range range) const;
    // The tables of a list, each with this row as its base; this row alone when there is no such list.
    std::vector<Row> parts(std::string_view key) const;

private:
    friend class RowSet;

    const Value* m_value;
    const Row* m_base;
};

} // namespace bake
