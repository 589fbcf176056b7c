/*
 * Feeds bytes into a running MD5 context and formats its result; digest() leaves that context able
 * to take more input.
 */
#include "services/digest/MD5.h"

#include <fstream>

namespace ztlib {

void MD5::reset()
{
    MD5Init(&m_context);
}

void MD5::update(const void* bytes, std::size_t length)
{
    MD5Update(&m_context, static_cast<const uint8_t*>(bytes), length);
}

void MD5::update(std::ifstream& file)
{
    char buffer[1024];
    // The last, short read sets the stream's fail state but still counts its bytes, so the loop
    // tests the count, not the stream.
    while (file.read(buffer, sizeof buffer).gcount() > 0)
        update(buffer, file.gcount());
}

MD5::Digest MD5::digest() const
{
    // Finishing wipes the context, so a copy is finished.
    MD5_CTX context = m_context;
    Digest result{};
    MD5Final(result.data(), &context);
    return result;
}

std::string MD5::toString() const
{
    const Digest bytes = digest();
    return bytesToHexString(bytes.data(), bytes.size());
}

std::string MD5::bytesToHexString(const unsigned char* bytes, std::size_t length)
{
    std::string text;
    // Byte 175 gives 'a' (10) and 'f' (15).
    for (std::size_t i = 0; i < length; ++i)
        text += {HEX[bytes[i] / 16], HEX[bytes[i] % 16]};
    return text;
}

} // namespace ztlib
