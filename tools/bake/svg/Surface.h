#pragma once

#include "bake/svg/Image.h"

#include <cairo/cairo.h>

namespace bake {

// Lets cairo draw on, or from, an image's pixels. The image must outlive it.
class Surface {
public:
    explicit Surface(const Image& image)
        : m_surface(cairo_image_surface_create_for_data(
              reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data())),
              CAIRO_FORMAT_ARGB32, image.width, image.height,
              image.width * static_cast<int>(sizeof(uint32_t)))),
          m_context(cairo_create(m_surface))
    {
    }
    Surface(const Surface&) = delete;
    ~Surface()
    {
        cairo_destroy(m_context);
        cairo_surface_destroy(m_surface);
    }

    cairo_surface_t* get() const { return m_surface; }
    cairo_t* context() const { return m_context; }

private:
    cairo_surface_t* m_surface;
    cairo_t* m_context;
};

} // namespace bake
