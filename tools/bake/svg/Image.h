#pragma once

#include "bake/core/Files.h"

#include <cstdint>

namespace bake {

// Pixels as cairo holds them: premultiplied ARGB, row by row from the top. The origin is the place, in pixels
// from the top-left corner, of the origin of the drawing that the image shows.
struct Image {
    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    // Each pixel is the mean of a square of factor × factor.
    Image shrunk(int factor) const;
    // Cut down to what is visible, plus one clear pixel all round that lets a turned sprite's edge fade.
    Image trimmed() const;
    bool touchesEdge() const;

    // A form for the cache.
    Bytes pack() const;
    static Image unpack(const Bytes& packed);

    int width = 0;
    int height = 0;
    double originX = 0;
    double originY = 0;
    std::vector<uint32_t> pixels;
};

} // namespace bake
