/*
 * Lays captioned cells out in rows and paints them into one image. add() only places a cell, keeps
 * its painter and lets the sheet's size grow; render() makes an image of that size and runs the
 * painters. Whatever a painter uses must therefore last until render().
 */
#include "bake/preview/ContactSheet.h"

#include "bake/svg/Surface.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr double kRowWidth = 1500;
constexpr double kGap = 6;
constexpr double kCaptionHeight = 14;
constexpr double kCaptionSize = 11;
constexpr double kLetterWidth = 6.4;

} // namespace

void ContactSheet::add(const std::string& caption, const Box& view, double zoom,
                       std::function<void(cairo_t*)> paint)
{
    // The cell takes the width of its picture or the estimated width of its caption, whichever is
    // more: a view of 100 at zoom 1 under 20 letters takes 6.4 * 20 = 128.
    const double width =
        std::ceil(std::max(view.width * zoom, kLetterWidth * static_cast<double>(caption.size())));
    if (m_x + width > kRowWidth)
        endRow();
    const Box place = {m_x + kGap, m_rowTop + kCaptionHeight, view.width * zoom, view.height * zoom};
    m_entries.push_back({caption, place, view, std::move(paint)});
    m_x += width + kGap;
    m_width = std::max(m_width, m_x + kGap);
    m_height = std::max(m_height, std::ceil(place.y + place.height + kGap));
}

void ContactSheet::endRow()
{
    m_x = 0;
    // m_height reaches below the deepest cell so far, so the next row clears even the tallest.
    m_rowTop = m_height;
}

Image ContactSheet::render() const
{
    Image image(static_cast<int>(m_width), static_cast<int>(m_height));
    const Surface surface(image);
    cairo_t* context = surface.context();
    cairo_set_source_rgb(context, 0.2, 0.2, 0.23);
    cairo_paint(context);
    cairo_set_font_size(context, kCaptionSize);
    for (const auto& [caption, place, view, paint] : m_entries) {
        cairo_save(context);
        cairo_set_source_rgb(context, 0.85, 0.85, 0.85);
        cairo_move_to(context, place.x, place.y - 3);
        cairo_show_text(context, caption.c_str());
        cairo_rectangle(context, place.x, place.y, place.width, place.height);
        cairo_clip(context);
        cairo_set_source_rgb(context, 0.07, 0.09, 0.18);
        cairo_paint(context);
        // Brings the corner of the view to the corner of the cell. The clip keeps the painter
        // inside, and the restore lifts it for the next caption.
        cairo_translate(context, place.x, place.y);
        cairo_scale(context, place.width / view.width, place.height / view.height);
        cairo_translate(context, -view.x, -view.y);
        paint(context);
        cairo_restore(context);
    }
    return image;
}

} // namespace bake
