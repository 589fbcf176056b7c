/*
 * Resolves names through a chain of scopes, innermost first, and fills the braced formulas of a
 * text with what they evaluate to there.
 */
#include "bake/svg/Scope.h"

#include "bake/svg/Formula.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bake {

const std::string* Scope::find(std::string_view name) const
{
    for (const auto& [known, value] : m_values) {
        if (known == name)
            return &value;
    }
    return m_outer ? m_outer->find(name) : nullptr;
}

std::string Scope::substitute(std::string_view text) const
{
    std::string result;
    // Each round moves the text before the brace and the formula's value to the result, then drops
    // both from `text`, so braces inside a value are not expanded again.
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == text.npos)
            throw std::invalid_argument("a '{' is never closed");
        result += text.substr(0, open);
        result += evaluateFormula(text.substr(open + 1, close - open - 1), *this);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::string formatNumber(double number)
{
    constexpr double kSteps = 10000;
    constexpr double kLargest = 1e12;
    // Negated so that NaN, which fails every comparison, is refused too. The bound also keeps the
    // fixed notation within `digits`.
    if (!(std::abs(number) < kLargest))
        throw std::invalid_argument("a formula has no finite value");
    char digits[32];
    const double rounded = std::round(number * kSteps) / kSteps + 0.0; // adding zero drops the sign of -0
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

} // namespace bake
