#include "bake/svg/Formula.h"

#include "bake/svg/Scope.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace bake {

namespace {

// A number, or the text of a name or a literal.
struct Term {
    Term(double value) : number(value) {}
    Term(std::string value) : text(std::move(value)) {}

    operator double() const
    {
        if (number)
            return *number;
        double value = 0;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (failure != std::errc() || end != text.data() + text.size())
            throw std::invalid_argument("'" + text + "' is not a number");
        return value;
    }
    std::string toText() const { return number ? formatNumber(*number) : text; }

    std::optional<double> number;
    std::string text;
};

using Terms = const std::vector<Term>&;

Term mix(Terms terms)
{
    const double share = terms[2];
    if (!terms[0].text.starts_with('#'))
        return std::lerp(double(terms[0]), double(terms[1]), share);
    const auto from = parseColour(terms[0].text);
    const auto to = parseColour(terms[1].text);
    const auto channel = [&](int i) {
        return static_cast<uint8_t>(
            std::lround(255 * std::lerp(from[i], to[i], std::clamp(share, 0.0, 1.0))));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(0), channel(1), channel(2));
    return std::string(text);
}

// The same seed always gives the same value from 0 up to 1; neighbouring seeds give unrelated ones.
Term scatter(Terms terms)
{
    uint64_t bits = std::llround(terms[0] * 1000.0) * 0x9E3779B97F4A7C15u + 0x1234567u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return static_cast<double>(bits >> 40) / (1 << 24);
}

// An estimate of the text's width in the bold face, in font sizes.
Term widthInEms(Terms terms)
{
    constexpr double kLatinWidth = 0.62;
    constexpr double kNarrowWidth = 0.33;
    constexpr double kWideWidth = 0.92;
    double width = 0;
    for (const std::string& character : splitCharacters(terms[0].toText())) {
        const auto isAmong = [&](std::string_view set) { return set.find(character) != set.npos; };
        width += character.size() > 1  ? 1
                 : isAmong(" .,:!iIl") ? kNarrowWidth
                 : isAmong("%MWmw")    ? kWideWidth
                                       : kLatinWidth;
    }
    return width;
}

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

const std::map<std::string_view, std::pair<size_t, Term (*)(Terms)>> kFunctions = {
    {"abs", {1, [](Terms t) -> Term { return std::fabs(double(t[0])); }}},
    {"floor", {1, [](Terms t) -> Term { return std::floor(double(t[0])); }}},
    {"ceil", {1, [](Terms t) -> Term { return std::ceil(double(t[0])); }}},
    {"sqrt", {1, [](Terms t) -> Term { return std::sqrt(double(t[0])); }}},
    {"sin", {1, [](Terms t) -> Term { return std::sin(t[0] * kRadiansPerDegree); }}},
    {"cos", {1, [](Terms t) -> Term { return std::cos(t[0] * kRadiansPerDegree); }}},
    {"pow", {2, [](Terms t) -> Term { return std::pow(double(t[0]), double(t[1])); }}},
    {"min", {2, [](Terms t) -> Term { return std::min<double>(t[0], t[1]); }}},
    {"max", {2, [](Terms t) -> Term { return std::max<double>(t[0], t[1]); }}},
    {"if", {3, [](Terms t) { return t[0] > 0.0 ? t[1] : t[2]; }}},
    {"len", {1, [](Terms t) -> Term { return double(splitCharacters(t[0].toText()).size()); }}},
    {"ems", {1, widthInEms}},
    {"rand", {1, scatter}},
    {"mix", {3, mix}},
};

class Parser {
public:
    Parser(std::string_view formula, const Scope& scope) : m_rest(formula), m_scope(scope) {}

    Term whole()
    {
        Term value = sum();
        skipBlanks();
        if (!m_rest.empty())
            throw std::invalid_argument("unexpected '" + std::string(m_rest) + "'");
        return value;
    }

private:
    Term sum()
    {
        for (Term value = product();;) {
            if (take('+'))
                value = value + product();
            else if (take('-'))
                value = value - product();
            else
                return value;
        }
    }

    Term product()
    {
        for (Term value = factor();;) {
            if (take('*'))
                value = value * factor();
            else if (take('/'))
                value = value / factor();
            else if (take('%'))
                value = std::fmod(double(value), double(factor()));
            else
                return value;
        }
    }

    Term factor()
    {
        if (take('-'))
            return -factor();
        if (take('('))
            return closed(sum());
        const std::string name = word();
        if (name[0] == '#' || name[0] == '.' || std::isdigit(name[0]))
            return name;
        if (take('('))
            return call(name);
        if (const std::string* value = m_scope.find(name))
            return *value;
        throw std::invalid_argument("'" + name + "' is neither a parameter nor a palette colour");
    }

    Term call(const std::string& name)
    {
        std::vector<Term> terms;
        do {
            terms.push_back(sum());
        } while (take(','));
        const auto function = kFunctions.find(name);
        if (function == kFunctions.end() || function->second.first != terms.size())
            throw std::invalid_argument("no function '" + name + "' takes " + std::to_string(terms.size()) +
                                        " values");
        return closed(function->second.second(terms));
    }

    Term closed(Term value)
    {
        if (!take(')'))
            throw std::invalid_argument("a ')' is missing");
        return value;
    }

    std::string word()
    {
        const auto end = std::ranges::find_if_not(
            m_rest, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        std::string word(m_rest.begin(), end);
        if (word.empty())
            throw std::invalid_argument("a value is missing");
        m_rest.remove_prefix(word.size());
        return word;
    }

    bool take(char symbol)
    {
        skipBlanks();
        if (!m_rest.starts_with(symbol))
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    void skipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size())); }

    std::string_view m_rest;
    const Scope& m_scope;
};

} // namespace

std::string evaluateFormula(std::string_view formula, const Scope& scope)
{
    try {
        return Parser(formula, scope).whole().toText();
    } catch (const std::invalid_argument& fault) {
        throw std::invalid_argument("in {" + std::string(formula) + "}: " + fault.what());
    }
}

std::array<double, 4> parseColour(std::string_view text)
{
    const size_t width = text.size() == 4 ? 1 : 2;
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        throw std::invalid_argument("'" + std::string(text) + "' is not a colour");
    std::array<double, 4> colour = {0, 0, 0, 1};
    for (size_t i = 0; 1 + i * width < text.size(); ++i)
        colour[i] = std::stoi(std::string(text.substr(1 + i * width, width)), nullptr, 16) /
                    (width == 1 ? 15.0 : 255.0);
    return colour;
}

std::vector<std::string> splitCharacters(std::string_view text)
{
    std::vector<std::string> characters;
    for (const char byte : text) {
        const bool continues = (byte & 0xC0) == 0x80;
        if (!continues || characters.empty())
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

} // namespace bake
