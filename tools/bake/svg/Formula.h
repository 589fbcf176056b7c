#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class Scope;

// The value of "w / 2 - 4" or "mix(cyan, black, 0.3)": docs/content.md lists the functions. These throw
// std::invalid_argument for what they cannot read.
std::string evaluateFormula(std::string_view formula, const Scope& scope);
// "#rgb", "#rrggbb" or "#rrggbbaa" as red, green, blue and alpha from 0 to 1.
std::array<double, 4> parseColour(std::string_view text);

// The UTF-8 characters of the text, one by one.
std::vector<std::string> splitCharacters(std::string_view text);

} // namespace bake
