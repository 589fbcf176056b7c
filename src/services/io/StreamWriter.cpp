/*
 * Writes big-endian fields into a buffer that grows as needed. The writers shown here end in
 * writeBytes(), which makes room, copies and moves the position.
 */
#include "services/io/StreamWriter.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

bool StreamWriter::init(signed char* data, int capacity)
{
    m_capacity = std::max(capacity, 0);
    // A buffer passed in is used directly, not copied. It must come from new[], because growing
    // frees it with delete[].
    m_data = data ? data : new signed char[m_capacity]();
    return true;
}

StreamWriter::~StreamWriter()
{
    if (m_releasesData)
        delete[] m_data;
}

void StreamWriter::ensureCapacity(int needed)
{
    if (needed <= m_capacity)
        return;
    // Doubling keeps copies rare: from 16, a need of 20 gives 32, while a need of 50 gives 50.
    // Growth makes earlier pointers to the buffer stale.
    const int capacity = std::max(m_capacity > INT_MAX / 2 ? INT_MAX : 2 * m_capacity, needed);
    auto* data = new signed char[capacity]();
    std::copy_n(m_data, m_capacity, data);
    delete[] m_data;
    m_data = data;
    m_capacity = capacity;
}

void StreamWriter::writeFloat(float value)
{
    writeInt(std::bit_cast<int>(value));
}

void StreamWriter::writeUtf(const char* text)
{
    const auto length = static_cast<int>(std::strlen(text));
    writeShort(static_cast<short>(length));
    writeBytes(reinterpret_cast<const signed char*>(text), length);
}

void StreamWriter::writeBytes(const signed char* bytes, int count)
{
    // The last test keeps m_position + count from overflowing.
    if (!bytes || count <= 0 || count > INT_MAX - m_position)
        return;
    ensureCapacity(m_position + count);
    std::copy_n(bytes, count, m_data + m_position);
    m_position += count;
}

void StreamWriter::setPosition(int position)
{
    m_position = std::clamp(position, 0, m_capacity);
}

void StreamWriter::writeUnsigned(std::uint64_t value, int width)
{
    signed char bytes[sizeof value] = {};
    // Filled from the back: 258 in two bytes becomes 1, 2.
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        bytes[i] = static_cast<signed char>(value);
    writeBytes(bytes, width);
}
