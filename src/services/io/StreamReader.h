#pragma once

#include "engine/core/Object.h"
#include "services/io/ByteCursor.h"

#include <string>

// Reads big-endian fields from its own copy of a buffer or a file. A read past the end gives zero and
// consumes nothing. The copy comes from new[]; the reader deletes it unless setReleaseData(false) has left
// that to the caller.
class StreamReader : public engine::Object, public ByteCursor {
public:
    static StreamReader* create(const void* bytes, int size)
    {
        return engine::make<StreamReader>(bytes, size);
    }
    static StreamReader* create(const std::string& path) { return engine::make<StreamReader>(path); }
    bool init(const void* bytes, int size);
    bool init(const std::string& path);
    ~StreamReader() override;

    long long readInt64() { return static_cast<long long>(readUnsigned(8)); }
    // The text ends at its first zero byte; the position moves past the whole field.
    std::string readUtf();
    void readBytes(signed char* destination, int count) { copyTo(destination, count); }
    bool skip(int count);

    int position() const { return m_position; }
    // Held within the buffer.
    void setPosition(int position);
    void reset() { m_position = 0; }
    signed char* getData() const { return m_data; }
    int getDataSize() const { return static_cast<int>(m_bytes.size()); }
    void setReleaseData(bool releases) { m_releasesData = releases; }

private:
    signed char* m_data = nullptr;
    bool m_releasesData = true;
};
