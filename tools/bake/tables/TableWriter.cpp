/*
 * Turns rows of typed cells into bytes and packs them into one compressed table file. A cell is
 * encoded when it is made, so a row is simply its cells' bytes end to end. The key a row is kept
 * under only sorts it and is not written, so a row that needs its id in the file must carry it as
 * a cell; shared rows get theirs put in front.
 */
#include "bake/tables/TableWriter.h"

#include "bake/core/ByteWriter.h"

namespace bake {

namespace {

constexpr int kFormatVersion = 1;

template <class Write, class T>
Bytes encode(Write write, T value)
{
    ByteWriter writer;
    (writer.*write)(value);
    return writer.bytes();
}

Bytes bytesOf(const Cells& cells)
{
    Bytes bytes;
    for (const Cell& cell : cells)
        bytes += cell.bytes();
    return bytes;
}

} // namespace

Cell::Cell(bool value) : m_bytes(encode(&ByteWriter::writeBool, value)) {}
Cell::Cell(Byte value) : m_bytes(encode(&ByteWriter::writeByte, value.value)) {}
Cell::Cell(Short value) : m_bytes(encode(&ByteWriter::writeShort, value.value)) {}
Cell::Cell(int value) : m_bytes(encode(&ByteWriter::writeInt, value)) {}
Cell::Cell(double value) : m_bytes(encode(&ByteWriter::writeFloat, float(value))) {}
Cell::Cell(const std::string& text) : m_bytes(encode(&ByteWriter::writeText, std::string_view(text))) {}

void TableWriter::add(int key, const Cells& cells)
{
    m_rows.emplace(key, bytesOf(cells));
}

int TableWriter::share(const Cells& cells)
{
    // The size before the insertion is the index of a new row, so the first one in an empty table
    // gets 0. For cells already known, emplace leaves the old entry alone and hands back its
    // index.
    const auto [row, isNew] = m_shared.emplace(bytesOf(cells), size());
    if (isNew)
        m_rows.emplace(row->second, Cell(row->second).bytes() + row->first);
    return row->second;
}

Bytes TableWriter::file(std::string_view tableName) const
{
    ByteWriter writer;
    writer.writeInt(kFormatVersion);
    writer.writeText(tableName);
    writer.writeInt(size());
    for (const auto& [key, row] : m_rows)
        writer.writeBytes(row);
    return writer.deflated();
}

std::string decimal(double number)
{
    // to_string writes six decimals: 2.500000 is cut to 2.5, and 3.000000 to "3.", which then
    // loses its point.
    std::string text = std::to_string(number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string commas(const std::vector<double>& numbers)
{
    std::vector<std::string> texts;
    for (double number : numbers)
        texts.push_back(decimal(number));
    return joined(texts, ",");
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator)
{
    std::string result;
    for (const std::string& text : texts) {
        // Compares addresses, not texts, so that a later text equal to the first still gets its
        // separator.
        if (&text != &texts.front())
            result += separator;
        result += text;
    }
    return result;
}

} // namespace bake
