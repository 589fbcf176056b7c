#pragma once

#include "engine/core/Object.h"

#include <cstdint>

// Writes big-endian fields into a zero-filled buffer that doubles when it is full. The buffer comes from
// new[]; the writer deletes it unless setReleaseData(false) has left that to the caller.
class StreamWriter : public engine::Object {
public:
    static constexpr int kDefaultCapacity = 512;

    static StreamWriter* create(int capacity = kDefaultCapacity) { return create(nullptr, capacity); }
    // Takes the buffer over; null allocates one.
    static StreamWriter* create(signed char* data, int capacity)
    {
        return engine::make<StreamWriter>(data, capacity);
    }
    bool init(signed char* data, int capacity);
    ~StreamWriter() override;

    void ensureCapacity(int needed);
    void writeByte(signed char value) { writeUnsigned(value, 1); }
    void writeShort(short value) { writeUnsigned(value, 2); }
    void writeInt(int value) { writeUnsigned(value, 4); }
    // Four bytes, like writeInt().
    void writeLong(long value) { writeUnsigned(value, 4); }
    void writeInt64(long long value) { writeUnsigned(value, 8); }
    void writeFloat(float value);
    void writeUtf(const char* text);
    void writeBytes(const signed char* bytes, int count);

    signed char* getData() const { return m_data; }
    int getDataSize() const { return m_position; }
    int capacity() const { return m_capacity; }
    int position() const { return m_position; }
    // Held within the buffer.
    void setPosition(int position);
    void reset() { m_position = 0; }
    void setReleaseData(bool releases) { m_releasesData = releases; }

private:
    void writeUnsigned(std::uint64_t value, int width);

    int m_position = 0;
    int m_capacity = 0;
    signed char* m_data = nullptr;
    bool m_releasesData = true;
};
