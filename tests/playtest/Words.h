#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

// Why a command, or the command line, could not be carried out. It ends the run.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words of a command, taken from the front. Each taker throws a Failure when its word is missing or
// is not what it should be.
class Words {
public:
    // Splits at blanks; a '#' ends the line.
    explicit Words(const std::string& line);
    Words(char** first, char** last) : m_words(first, last) {}

    bool empty() const { return m_words.empty(); }
    std::string word();
    // All that is left, joined by single blanks.
    std::string rest();
    double number();
    int64_t integer(int64_t least, int64_t most);
    int count() { return static_cast<int>(integer(0, INT32_MAX)); }
    engine::Point point();

private:
    std::deque<std::string> m_words;
};
