#pragma once

#include "bake/core/Files.h"

#include <map>

namespace bake {

// Cells of one and of two bytes; a plain int takes four.
struct Byte {
    int value;
};

struct Short {
    int value;
};

// One field of a baked row, typed by what it is made from: an int takes four bytes, a double is a float.
// A value that does not fit its field throws.
class Cell {
public:
    Cell(bool value);
    Cell(Byte value);
    Cell(Short value);
    Cell(int value);
    Cell(double value);
    Cell(const std::string& text);
    Cell(const char* text) : Cell(std::string(text)) {}

    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// A row's fields in file order.
using Cells = std::vector<Cell>;

// Collects the rows of one .xd file.
class TableWriter {
public:
    // The file holds the rows by rising key, and those of one key in the order of adding.
    void add(int key, const Cells& cells);
    void add(const Cells& cells) { add(size(), cells); }
    // The index of such a row, which is added when there is none yet. Its first cell, the index, is left out.
    int share(const Cells& cells);
    int size() const { return int(m_rows.size()); }

    Bytes file(std::string_view tableName) const;

private:
    std::multimap<int, Bytes> m_rows;
    std::map<Bytes, int> m_shared;
};

// For the texts that hold numbers: at most six decimals, and never an exponent.
std::string decimal(double number);
std::string commas(const std::vector<double>& numbers);
std::string joined(const std::vector<std::string>& texts, std::string_view separator);

template <class... Numbers>
std::string commasOf(Numbers... numbers)
{
    return commas({double(numbers)...});
}

} // namespace bake
