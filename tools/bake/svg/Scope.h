#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

using Arguments = std::vector<std::pair<std::string, std::string>>;

// The names that may stand between braces in a drawing: a template's parameters, a repeat's counter and,
// outermost, the palette. Every value is a text; a formula reads it as a number or a colour as needed.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : m_outer(outer) {}

    void set(std::string name, std::string value)
    {
        m_values.emplace_back(std::move(name), std::move(value));
    }
    const std::string* find(std::string_view name) const;

    // Replaces each "{formula}" by its value. Throws std::invalid_argument for a faulty one.
    std::string substitute(std::string_view text) const;

private:
    const Scope* m_outer;
    Arguments m_values;
};

// The shortest text for the number, to a ten-thousandth.
std::string formatNumber(double number);

} // namespace bake
