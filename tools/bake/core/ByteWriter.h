#pragma once

#include "bake/core/Files.h"

namespace bake {

// Writes the big-endian fields that the game's binary files are made of. A number or a text that does not
// fit its field throws std::range_error.
class ByteWriter {
public:
    void writeBool(bool value);
    void writeByte(int value);
    void writeShort(int value);
    void writeInt(int value);
    void writeFloat(float value);
    // A 16-bit length, then the UTF-8 bytes.
    void writeText(std::string_view text);
    void writeBytes(std::string_view bytes);

    const Bytes& bytes() const { return m_bytes; }
    // All that was written, as one zlib stream.
    Bytes deflated() const;

private:
    void writeBits(unsigned bits, int byteCount);

    Bytes m_bytes;
};

} // namespace bake
