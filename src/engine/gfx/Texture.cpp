/*
 * Turns images and picture files into GL textures. Each texture remembers the number of the
 * context it was loaded into; when that differs from the renderer's, bind() goes through upload(),
 * which makes a new GL name and sends the pixels again. That takes a source that outlives the GL
 * copy: the file's bytes for a decoded file, the image itself otherwise.
 */
#include "engine/gfx/Texture.h"

#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

PixelFormat s_defaultFormat = PixelFormat::Rgba8888;

// Scales 0..255 to the range of fewer bits, and the 127 rounds to nearest: 128 in 5 bits is (128 *
// 31 + 127) / 255 = 16, and 255 becomes 31.
unsigned narrowed(uint8_t channel, int bits)
{
    return (channel * ((1u << bits) - 1) + 127) / 255;
}

// An opaque picture spends the four bits of its alpha on colour.
void uploadSixteenBit(const Image& image, bool opaque)
{
    std::vector<uint16_t> texels;
    texels.reserve(image.pixels().size());
    for (const Color p : image.pixels()) {
        texels.push_back(
            static_cast<uint16_t>(opaque ? narrowed(p.r, 5) << 11 | narrowed(p.g, 6) << 5 | narrowed(p.b, 5)
                                         : narrowed(p.r, 4) << 12 | narrowed(p.g, 4) << 8 |
                                               narrowed(p.b, 4) << 4 | narrowed(p.a, 4)));
    }
    const GLenum layout = opaque ? GL_RGB : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, layout, image.width(), image.height(), 0, layout,
                 opaque ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_SHORT_4_4_4_4, texels.data());
}

} // namespace

Texture* Texture::decode(std::span<const uint8_t> file)
{
    Texture* texture = create(Image::decode(file));
    if (!texture)
        return nullptr;
    // Set before upload(), which picks the GL format by m_format and frees the decoded image only
    // when m_file has bytes.
    texture->m_file.assign(file.begin(), file.end());
    texture->m_format = s_defaultFormat;
    // Files are loaded ahead of need, so that their first appearance does not stall a frame.
    if (Renderer::instance().context())
        texture->upload();
    return texture;
}

bool Texture::init(Image image, float density)
{
    m_pixelWidth = image.width();
    m_pixelHeight = image.height();
    m_contentSize = {m_pixelWidth / density, m_pixelHeight / density};
    m_premultiplied = image.isPremultiplied();
    m_opaque = image.isOpaque();
    m_image = std::move(image);
    return !m_image.empty();
}

Texture::~Texture()
{
    // A new context can hand out the same names again, so deleting one from a lost context could
    // hit another texture.
    if (m_name && m_context == Renderer::instance().context())
        glDeleteTextures(1, &m_name);
}

void Texture::setDefaultPixelFormat(PixelFormat format)
{
    s_defaultFormat = format;
}

PixelFormat Texture::defaultPixelFormat()
{
    return s_defaultFormat;
}

size_t Texture::getByteCount() const
{
    return static_cast<size_t>(m_pixelWidth) * m_pixelHeight * (m_format == PixelFormat::Rgba8888 ? 4 : 2);
}

TextureArea Texture::areaOf(const Rect& rect) const
{
    const auto [width, height] = m_contentSize;
    // In a texture of 200 x 100 points, a 100 x 50 rectangle at 50, 25 gives 0.25, 0.25, 0.75,
    // 0.75.
    return {rect.x / width, rect.y / height, rect.maxX() / width, rect.maxY() / height};
}

void Texture::setFilter(Filter filter)
{
    if (filter == m_filter)
        return;
    Renderer& renderer = Renderer::instance();
    // The filter belongs to the GL texture, so quads already collected must be drawn before it
    // changes.
    renderer.flush();
    m_filter = filter;
    if (renderer.context()) {
        bind();
        applyFilter();
    }
}

unsigned Texture::bind()
{
    if (m_context == Renderer::instance().context())
        glBindTexture(GL_TEXTURE_2D, m_name);
    else
        upload();
    return m_name;
}

void Texture::upload()
{
    // Empty after an earlier upload of a decoded file; the file's bytes give the pixels again.
    if (m_image.empty())
        m_image = Image::decode(m_file);

    m_context = Renderer::instance().context();
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    applyFilter();
    if (m_format == PixelFormat::Rgba8888)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_image.width(), m_image.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, m_image.pixels().data());
    else
        uploadSixteenBit(m_image, m_opaque);

    if (!m_file.empty())
        m_image = {};
}

void Texture::applyFilter() const
{
    const GLint filter = m_filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

} // namespace engine
