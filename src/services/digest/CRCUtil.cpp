/*
 * Reorders whole blocks without changing their bytes; both directions walk the same runs and only
 * swap source and destination offsets, so decryption undoes encryption for the same block size.
 */
#include "services/digest/CRCUtil.h"

#include <algorithm>

using namespace engine;

namespace {

// Calls move(plain offset, stored offset, length) for each run of bytes that stays together.
template <class Move>
void forEachRun(std::size_t size, int block, Move move)
{
    // A block of zero or less becomes a length above the size, so everything falls into the rest
    // and is copied once.
    const std::size_t length = block > 0 ? block : size + 1;
    const std::size_t rest = size % length;
    // Ten bytes in blocks of 4 leave a rest of 2: bytes 8-9 go to 0, 0-3 to 6 and 4-7 to 2.
    move(size - rest, 0, rest);
    for (std::size_t plain = 0; plain + length <= size; plain += length)
        move(plain, size - plain - length, length);
}

} // namespace

Bytes CRCUtil::encryptData(std::span<const std::uint8_t> data, int block)
{
    Bytes result(data.size());
    forEachRun(data.size(), block, [&](std::size_t plain, std::size_t stored, std::size_t length) {
        systemArrayCopy(data.data(), plain, result.data(), stored, length);
    });
    return result;
}

Bytes CRCUtil::decryptData(std::span<const std::uint8_t> data, int block)
{
    Bytes result(data.size());
    forEachRun(data.size(), block, [&](std::size_t plain, std::size_t stored, std::size_t length) {
        systemArrayCopy(data.data(), stored, result.data(), plain, length);
    });
    return result;
}

void CRCUtil::systemArrayCopy(const std::uint8_t* source, std::size_t start, std::uint8_t* destination,
                              std::size_t index, std::size_t count)
{
    std::copy_n(source + start, count, destination + index);
}
