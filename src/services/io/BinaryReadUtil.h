#pragma once

#include "engine/core/Object.h"
#include "services/io/ByteCursor.h"

#include <string>
#include <string_view>

// Reads one compressed resource file, inflated whole, as big-endian fields. A read past the end gives
// zero and consumes nothing; a file that does not inflate reads as empty.
class BinaryReadUtil : public engine::Object, public ByteCursor {
public:
    // Null when the file cannot be read.
    static BinaryReadUtil* create(std::string_view path) { return engine::make<BinaryReadUtil>(path); }
    // A reader over bytes that are already inflated.
    static BinaryReadUtil* createWithContent(engine::Bytes content);
    bool init(std::string_view path);
    // Frees the content and ends the reader's life at once.
    void close();

    bool readBoolean() { return readBool(); }
    // Appends a text to `out`. When its body is not all there, only the length field is consumed.
    bool readUtf(std::string& out);
    std::string readUtf();
    void readBytes(unsigned char* destination, int count) { copyTo(destination, count); }

private:
    void setContent(engine::Bytes content);

    engine::Bytes m_content;
};
