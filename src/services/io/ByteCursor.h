#pragma once

#include "engine/io/Files.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// A read position in a buffer of big-endian fields: what the resource reader and the stream reader
// share. A read past the end gives zero and consumes nothing.
class ByteCursor {
public:
    bool checkSize(int count) const { return count >= 0 && count <= remaining(); }
    int remaining() const { return static_cast<int>(m_bytes.size()) - m_position; }
    // Whether any read so far has asked for more than was there.
    bool hasOverrun() const { return m_hasOverrun; }

    signed char readByte() { return static_cast<signed char>(readUnsigned(1)); }
    bool readBool() { return readByte() != 0; }
    short readShort() { return static_cast<short>(readUnsigned(2)); }
    int readInt() { return static_cast<int>(readUnsigned(4)); }
    // Four bytes, like readInt().
    int readLong() { return readInt(); }
    float readFloat();

protected:
    // The next `count` bytes, or nothing when fewer remain.
    std::optional<std::span<const std::uint8_t>> take(int count);
    std::uint64_t readUnsigned(int width);
    // A 16-bit length and that many bytes; the view lasts as long as the buffer.
    std::optional<std::string_view> readText();
    void copyTo(void* destination, int count);

    // The reader that derives from this owns them.
    std::span<const std::uint8_t> m_bytes;
    int m_position = 0;

private:
    bool m_hasOverrun = false;
};
