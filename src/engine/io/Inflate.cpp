/*
 * Inflates into a buffer that grows with the output, and gives up once the output passes the
 * limit.
 */
#include "engine/io/Inflate.h"

#include <algorithm>
#include <zlib.h>

namespace engine {

std::optional<Bytes> inflate(std::span<const std::uint8_t> compressed, std::size_t maxSize)
{
    // Added to the window bits, it makes zlib tell gzip from zlib by the header.
    constexpr int kDetectFraming = 32;
    constexpr std::size_t kFirstSize = 4096;

    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + kDetectFraming) != Z_OK)
        return std::nullopt;
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());

    // One byte of room beyond the limit tells a stream that fills it from one that exceeds it.
    Bytes content;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= maxSize) {
        // With maxSize 10000 and each buffer filled, the sizes are 4096, 8192 and 10001.
        content.resize(std::min(std::max(kFirstSize, 2 * stream.total_out), maxSize + 1));
        stream.next_out = content.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(content.size() - stream.total_out);
        // Input that ends early gives Z_BUF_ERROR once no progress is possible, which ends the
        // loop.
        status = ::inflate(&stream, Z_NO_FLUSH);
    }
    content.resize(stream.total_out);
    inflateEnd(&stream);
    if (status != Z_STREAM_END || content.size() > maxSize)
        return std::nullopt;
    return content;
}

} // namespace engine
