#pragma once

#include "engine/io/Files.h"

#include <span>

// The block order of a stored picture's body: the bytes after the last whole block come first, then the
// whole blocks from the last to the first. A block size that does not cut the data gives a plain copy.
class CRCUtil {
public:
    static engine::Bytes encryptData(std::span<const std::uint8_t> data, int block);
    static engine::Bytes decryptData(std::span<const std::uint8_t> data, int block);
    static void systemArrayCopy(const std::uint8_t* source, std::size_t start, std::uint8_t* destination,
                                std::size_t index, std::size_t count);
};
