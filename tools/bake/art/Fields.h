#pragma once

#include "bake/core/Value.h"
#include "bake/svg/Drawing.h"

namespace bake {

// Several tables read as one, a later table's field hiding an earlier one's: a picture over the defaults of
// its group, an animation over the one it starts from. The values must outlive it.
class Fields {
public:
    Fields() = default;
    explicit Fields(const Value& table) : m_tables{&table} {}

    Fields with(const Value& table) const;
    const std::vector<const Value*>& tables() const { return m_tables; }
    [[noreturn]] void fail(const std::string& reason) const { m_tables.back()->fail(reason); }

    const Value* find(std::string_view key) const;
    bool boolean(std::string_view key, bool fallback) const;
    int integer(std::string_view key, int fallback, int lowest, int highest) const;
    double number(std::string_view key, double fallback) const;
    std::string text(std::string_view key, const std::string& fallback) const;

private:
    std::vector<const Value*> m_tables;
};

// [width, height] about the origin, or [x, y, width, height].
Box readBox(const Value& value);

} // namespace bake
