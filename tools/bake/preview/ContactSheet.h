#pragma once

#include "bake/svg/Drawing.h"
#include "bake/svg/Image.h"

#include <cairo/cairo.h>
#include <functional>

namespace bake {

// Captioned cells that flow in rows over a dark ground, for a person to look at.
class ContactSheet {
public:
    // `paint` draws in its own coordinates, of which the cell shows `view`, magnified by `zoom`.
    void add(const std::string& caption, const Box& view, double zoom, std::function<void(cairo_t*)> paint);
    void endRow();

    Image render() const;

private:
    struct Entry {
        std::string caption;
        Box place;
        Box view;
        std::function<void(cairo_t*)> paint;
    };

    std::vector<Entry> m_entries;
    double m_x = 0;
    double m_rowTop = 0;
    double m_width = 1;
    double m_height = 1;
};

} // namespace bake
