/*
 * Reads fields through take(), which checks the bounds, records an overrun and moves the position.
 */
#include "services/io/ByteCursor.h"

#include <algorithm>
#include <bit>

float ByteCursor::readFloat()
{
    return std::bit_cast<float>(readInt());
}

std::optional<std::span<const std::uint8_t>> ByteCursor::take(int count)
{
    if (!checkSize(count)) {
        m_hasOverrun = true;
        return std::nullopt;
    }
    m_position += count;
    return m_bytes.subspan(m_position - count, count);
}

std::uint64_t ByteCursor::readUnsigned(int width)
{
    std::uint64_t value = 0;
    if (const auto bytes = take(width)) {
        // The first byte is the highest: bytes 1 and 2 give 1 * 256 + 2 = 258.
        for (std::uint8_t byte : *bytes)
            value = value << 8 | byte;
    }
    return value;
}

std::optional<std::string_view> ByteCursor::readText()
{
    // The length is signed, so FF FF reads as -1, which take() refuses.
    const auto bytes = take(readShort());
    if (!bytes)
        return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

void ByteCursor::copyTo(void* destination, int count)
{
    // When too few bytes remain, the destination is left untouched.
    if (const auto bytes = take(count))
        std::ranges::copy(*bytes, static_cast<std::uint8_t*>(destination));
}
