/*
 * Appends fields to one growing byte string; the fixed-width ones go through writeBits, after a
 * range check where the field is narrower than an int. A value that fails its check throws before
 * anything is appended.
 */
#include "bake/core/ByteWriter.h"

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <zlib.h>

namespace bake {

void ByteWriter::writeBool(bool value)
{
    writeBits(value, 1);
}

void ByteWriter::writeByte(int value)
{
    if (!std::in_range<int8_t>(value))
        throw std::range_error(std::to_string(value) + " does not fit in 8 bits");
    writeBits(value, 1);
}

void ByteWriter::writeShort(int value)
{
    if (!std::in_range<int16_t>(value))
        throw std::range_error(std::to_string(value) + " does not fit in 16 bits");
    writeBits(value, 2);
}

void ByteWriter::writeInt(int value)
{
    writeBits(value, 4);
}

void ByteWriter::writeFloat(float value)
{
    writeBits(std::bit_cast<uint32_t>(value), 4);
}

void ByteWriter::writeText(std::string_view text)
{
    // The length counts bytes and passes the signed 16-bit check, so a text of 40000 bytes throws.
    writeShort(static_cast<int>(text.size()));
    writeBytes(text);
}

void ByteWriter::writeBytes(std::string_view bytes)
{
    m_bytes += bytes;
}

Bytes ByteWriter::deflated() const
{
    // The bound covers the worst case; compress then sets the size to what it really used, and the
    // rest is cut off.
    uLongf size = compressBound(m_bytes.size());
    Bytes stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size,
                 reinterpret_cast<const Bytef*>(m_bytes.data()), m_bytes.size()) != Z_OK)
        throw std::runtime_error("out of memory while compressing");
    stream.resize(size);
    return stream;
}

void ByteWriter::writeBits(unsigned bits, int byteCount)
{
    // The highest byte goes first: 258 in two bytes is written as 1, then 2.
    for (int i = byteCount - 1; i >= 0; --i)
        m_bytes += static_cast<char>(bits >> (8 * i));
}

} // namespace bake
