#include "bake/svg/Image.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <zlib.h>

namespace bake {

namespace {

// Blurs end in a wide, invisible skirt of lower alphas.
constexpr uint32_t kFaintestAlpha = 2;

struct PackedHeader {
    int width;
    int height;
    double originX;
    double originY;
};

struct Extent {
    int left;
    int top;
    int right; // inclusive, and less than left when nothing is visible
    int bottom;
};

Extent visibleExtent(const Image& image)
{
    Extent extent = {image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) >> 24 >= kFaintestAlpha)
                extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x), y};
        }
    }
    return extent;
}

} // namespace

Image Image::shrunk(int factor) const
{
    Image small(width / factor, height / factor);
    small.originX = originX / factor;
    small.originY = originY / factor;
    const uint32_t count = factor * factor;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                uint32_t sum = count / 2;
                for (int row = y * factor; row < (y + 1) * factor; ++row) {
                    for (int column = x * factor; column < (x + 1) * factor; ++column)
                        sum += at(column, row) >> shift & 0xFF;
                }
                small.at(x, y) |= sum / count << shift;
            }
        }
    }
    return small;
}

Image Image::trimmed() const
{
    const auto [left, top, right, bottom] = visibleExtent(*this);
    if (right < left)
        return Image(1, 1);
    Image cut(right - left + 3, bottom - top + 3);
    cut.originX = originX - left + 1;
    cut.originY = originY - top + 1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            cut.at(x - left + 1, y - top + 1) = at(x, y);
    }
    return cut;
}

bool Image::touchesEdge() const
{
    const auto [left, top, right, bottom] = visibleExtent(*this);
    return left == 0 || top == 0 || right == width - 1 || bottom == height - 1;
}

Bytes Image::pack() const
{
    const PackedHeader header = {width, height, originX, originY};
    const uLong rawSize = pixels.size() * sizeof(uint32_t);
    uLongf size = compressBound(rawSize);
    Bytes packed(sizeof header + size, '\0');
    std::memcpy(packed.data(), &header, sizeof header);
    compress2(reinterpret_cast<Bytef*>(packed.data() + sizeof header), &size,
              reinterpret_cast<const Bytef*>(pixels.data()), rawSize, Z_BEST_SPEED);
    packed.resize(sizeof header + size);
    return packed;
}

Image Image::unpack(const Bytes& packed)
{
    PackedHeader header = {};
    if (packed.size() > sizeof header) {
        std::memcpy(&header, packed.data(), sizeof header);
        Image image(header.width, header.height);
        image.originX = header.originX;
        image.originY = header.originY;
        uLongf size = image.pixels.size() * sizeof(uint32_t);
        if (uncompress(reinterpret_cast<Bytef*>(image.pixels.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.data() + sizeof header),
                       packed.size() - sizeof header) == Z_OK)
            return image;
    }
    throw std::runtime_error("the bake cache is damaged; delete it");
}

} // namespace bake
