#include "engine/gfx/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

static_assert(sizeof(Color) == 4, "pixels are handed to SDL and GL as they stand");

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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
    if (file.empty())
        return {};
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Surface surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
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
