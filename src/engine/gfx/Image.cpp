#include "engine/gfx/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

static_assert(sizeof(Color) == 4, "pixels are handed to SDL and GL as they stand");

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr size_t kMostPixels = 8192 * 4096;

// Big-endian; the caller has seen to it that the bytes are there.
size_t numberAt(std::span<const uint8_t> file, size_t offset, size_t width)
{
    size_t value = 0;
    for (uint8_t byte : file.subspan(offset, width))
        value = value << 8 | byte;
    return value;
}

// The decoder does not notice the end of the file, and reads on for as long as a chunk claims.
bool isSoundPng(std::span<const uint8_t> file)
{
    constexpr size_t kFirstChunk = 8;
    constexpr size_t kChunkFrame = 12;
    constexpr size_t kWidthOffset = 16;
    constexpr size_t kEndChunk = 0x49454E44;
    for (size_t at = kFirstChunk; at + kChunkFrame <= file.size();
         at += kChunkFrame + numberAt(file, at, 4)) {
        if (numberAt(file, at + 4, 4) == kEndChunk)
            return at >= kWidthOffset + 8 &&
                   numberAt(file, kWidthOffset, 4) * numberAt(file, kWidthOffset + 4, 4) <= kMostPixels;
    }
    return false;
}

// The decoder makes up whatever pixels the frame header claims and the file lacks.
bool isSoundJpeg(std::span<const uint8_t> file)
{
    constexpr uint8_t kMarker = 0xFF;
    constexpr uint8_t kFrames[] = {0xC0, 0xC1, 0xC2};
    constexpr size_t kHeightOffset = 5;
    for (size_t at = 2; at + kHeightOffset + 4 <= file.size() && file[at] == kMarker;
         at += 2 + numberAt(file, at + 2, 2)) {
        if (std::ranges::count(kFrames, file[at + 1]) > 0)
            return numberAt(file, at + kHeightOffset, 2) * numberAt(file, at + kHeightOffset + 2, 2) <=
                   kMostPixels;
    }
    return false;
}

using Decoder = SDL_Surface* (*)(SDL_RWops*);

// The decoder for a picture that will take no more time and memory than it should, or null. The game's
// pictures are PNG or JPEG. Anything else is refused rather than left to the library's guess, which hands a
// damaged JPEG that happens to hold "<svg" to a reader that leaks.
Decoder decoderFor(std::span<const uint8_t> file)
{
    constexpr size_t kPngStart = 0x8950;
    constexpr size_t kJpegStart = 0xFFD8;
    if (file.size() < 2)
        return nullptr;
    switch (numberAt(file, 0, 2)) {
    case kPngStart: return isSoundPng(file) ? IMG_LoadPNG_RW : nullptr;
    case kJpegStart: return isSoundJpeg(file) ? IMG_LoadJPG_RW : nullptr;
    default: return nullptr;
    }
}

} // namespace

Image::Image(int width, int height, Color fill, Alpha alpha) : m_alpha(alpha)
{
    if (width <= 0 || height <= 0)
        return;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * height, fill);
}

Image Image::decode(std::span<const uint8_t> file)
{
    const Decoder decoder = decoderFor(file);
    if (!decoder)
        return {};
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Surface surface(decoder(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w <= 0)
        return {};

    Image image(surface->w, surface->h, {}, Alpha::Straight);
    const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
    for (int row = 0; row < image.m_height; ++row, bytes += surface->pitch)
        std::copy_n(reinterpret_cast<const Color*>(bytes), image.m_width, &image.at(0, row));
    image.premultiply();
    return image;
}

bool Image::savePng(const std::string& filePath) const
{
    if (empty())
        return false;
    Image straight = *this;
    straight.unpremultiply();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.m_pixels.data(), m_width, m_height, 32,
                                                             m_width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), filePath.c_str()) == 0;
}

// The format has no alpha: premultiplied colours show the picture over black.
bool Image::saveJpeg(const std::string& filePath) const
{
    constexpr int kQuality = 90;
    if (empty())
        return false;
    Image overBlack = *this;
    overBlack.premultiply();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(overBlack.m_pixels.data(), m_width, m_height, 32,
                                                             m_width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SaveJPG(surface.get(), filePath.c_str(), kQuality) == 0;
}

bool Image::isOpaque() const
{
    return std::ranges::all_of(m_pixels, [](Color pixel) { return pixel.a == kOpaque; });
}

void Image::premultiply()
{
    if (isPremultiplied())
        return;
    m_alpha = Alpha::Premultiplied;
    for (Color& pixel : m_pixels) {
        if (pixel.a == kOpaque)
            continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

void Image::unpremultiply()
{
    if (!isPremultiplied())
        return;
    m_alpha = Alpha::Straight;
    for (Color& pixel : m_pixels) {
        if (pixel.a == 0 || pixel.a == kOpaque)
            continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
}

void Image::flipRows()
{
    for (int row = 0; row < m_height / 2; ++row)
        std::swap_ranges(&at(0, row), &at(0, row) + m_width, &at(0, m_height - 1 - row));
}

} // namespace engine
