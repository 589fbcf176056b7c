/*
 * Converts between design points, measured from the bottom left, and window pixels, measured from
 * the top left, using one scale and a centring margin.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

View& View::instance()
{
    static View view;
    return view;
}

float View::scale() const
{
    const Size design = designSize();
    if (m_frame.width <= 0 || m_frame.height <= 0 || design.width <= 0 || design.height <= 0)
        return 1;
    // The smaller ratio lets everything fit: a 100 by 100 design in a 300 by 200 frame gets scale
    // 2 and margin (50, 0).
    return std::min(m_frame.width / design.width, m_frame.height / design.height);
}

Point View::margin() const
{
    const Size design = designSize();
    return Point(m_frame.width - design.width * scale(), m_frame.height - design.height * scale()) / 2;
}

Rect View::toPixels(const Rect& points) const
{
    return {margin() + points.origin() * scale(), Size(points.width * scale(), points.height * scale())};
}

Point View::fromWindow(Point pixel) const
{
    return (Point(pixel.x, m_frame.height - pixel.y) - margin()) / scale();
}

Point View::toWindow(Point point) const
{
    const Point pixel = margin() + point * scale();
    return {pixel.x, m_frame.height - pixel.y};
}

} // namespace engine
