#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A picture in main memory: 8-bit RGBA pixels, row by row from the top left. It knows whether its colours
// are already multiplied by their alpha. An image without pixels stands for failure.
class Image {
public:
    enum class Alpha { Premultiplied, Straight };

    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0}, Alpha alpha = Alpha::Premultiplied);

    // Decodes a PNG or JPEG file, told by its content; anything else gives an empty image. The result is
    // premultiplied.
    static Image decode(std::span<const uint8_t> file);
    bool savePng(const std::string& filePath) const;
    bool saveJpeg(const std::string& filePath) const;

    bool empty() const { return m_pixels.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isPremultiplied() const { return m_alpha == Alpha::Premultiplied; }
    bool isOpaque() const;

    std::span<Color> pixels() { return m_pixels; }
    std::span<const Color> pixels() const { return m_pixels; }
    Color& at(int column, int row) { return m_pixels[static_cast<size_t>(row) * m_width + column]; }
    Color at(int column, int row) const { return m_pixels[static_cast<size_t>(row) * m_width + column]; }

    void premultiply();
    void unpremultiply();
    void flipRows();

private:
    int m_width = 0;
    int m_height = 0;
    Alpha m_alpha = Alpha::Premultiplied;
    std::vector<Color> m_pixels;
};

} // namespace engine
