/*
 * Turns the text of a command into values by taking words off the front and checking them as they
 * are taken; a word that fails its check is already gone.
 */
#include "playtest/Words.h"

#include <sstream>

Words::Words(const std::string& line)
{
    std::istringstream stream(line.substr(0, line.find('#')));
    for (std::string word; stream >> word;)
        m_words.push_back(word);
}

std::string Words::word()
{
    if (empty())
        throw Failure("an argument is missing");
    std::string first = std::move(m_words.front());
    m_words.pop_front();
    return first;
}

std::string Words::rest()
{
    std::string joined = word();
    while (!empty())
        joined += " " + word();
    return joined;
}

double Words::number()
{
    const std::string text = word();
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod() accepts inf and nan, and stops quietly at the x of 12x. An empty word, possible
    // from the command line, would otherwise read as 0.
    if (text.empty() || *end || !std::isfinite(value))
        throw Failure("'" + text + "' is not a number");
    return value;
}

int64_t Words::integer(int64_t least, int64_t most)
{
    const double value = number();
    if (value != std::floor(value) || value < least || value > most)
        throw Failure("expected a whole number from " + std::to_string(least) + " to " +
                      std::to_string(most));
    return static_cast<int64_t>(value);
}

engine::Point Words::point()
{
    const double x = number();
    return {x, number()};
}
