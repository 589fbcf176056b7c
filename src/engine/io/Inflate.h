#pragma once

#include "engine/io/Files.h"

#include <span>

namespace engine {

constexpr std::size_t kMaxInflatedSize = 32 << 20;

// Inflates one whole zlib or gzip stream. Nothing when it is damaged, cut short or larger than maxSize.
std::optional<Bytes> inflate(std::span<const std::uint8_t> compressed,
                             std::size_t maxSize = kMaxInflatedSize);

} // namespace engine
