#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// Fits the design view, in points, into the window's frame, in pixels: all of it shows, centred, as
// large as it can be. Until a design size is set, a point is a pixel.
class View {
public:
    static View& instance();

    void setFrameSize(Size pixels) { m_frame = pixels; }
    Size frameSize() const { return m_frame; }
    void setDesignSize(Size points) { m_design = points; }
    Size designSize() const { return m_design == Size() ? m_frame : m_design; }

    // Pixels to a point.
    float scale() const;
    // The pixels that the design view covers, from the frame's bottom left.
    Rect viewport() const { return toPixels(Rect({}, designSize())); }
    Rect toPixels(const Rect& points) const;

    // Window positions are pixels from the top left, as a host reports touches.
    Point fromWindow(Point pixel) const;
    Point toWindow(Point point) const;

private:
    Point margin() const;

    Size m_frame;
    Size m_design;
};

} // namespace engine
