#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Quad.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class PixelFormat { Rgba8888 = 0, Rgba4444 = 6 };

// A picture that can be drawn. It keeps what it was made from, so it can exist before there is a GL context
// and loads itself again into a re-created one. Sizes and rectangles are in points, from the top left.
class Texture : public Object {
public:
    enum class Filter { Linear, Nearest };

    // Null for an empty image. `density` is the number of pixels to a point.
    static Texture* create(Image image, float density = 1)
    {
        return make<Texture>(std::move(image), density);
    }
    // Null when the bytes are not a picture file.
    static Texture* decode(std::span<const uint8_t> file);
    bool init(Image image, float density);
    ~Texture() override;

    // How picture files decoded from now on are kept on the GPU.
    static void setDefaultPixelFormat(PixelFormat format);
    static PixelFormat defaultPixelFormat();

    const Size& getContentSize() const { return m_contentSize; }
    Rect getBounds() const { return {0, 0, m_contentSize.width, m_contentSize.height}; }
    int getPixelWidth() const { return m_pixelWidth; }
    int getPixelHeight() const { return m_pixelHeight; }
    size_t getByteCount() const;
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    bool isOpaque() const { return m_opaque; }
    TextureArea areaOf(const Rect& rect) const;

    void setFilter(Filter filter);
    Filter getFilter() const { return m_filter; }

    // For the renderer: makes this the current GL texture, loading it if need be, and returns its GL name.
    unsigned bind();

private:
    void upload();
    void applyFilter() const;

    // A decoded file keeps only its bytes once it is on the GPU; any other texture keeps its image.
    Image m_image;
    std::vector<uint8_t> m_file;
    Size m_contentSize;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    PixelFormat m_format = PixelFormat::Rgba8888;
    Filter m_filter = Filter::Linear;
    bool m_premultiplied = true;
    bool m_opaque = false;
    unsigned m_name = 0;
    int m_context = 0;
};

} // namespace engine
