#pragma once

#include "bake/core/Plan.h"
#include "bake/svg/Drawing.h"
#include "bake/svg/Image.h"

namespace bake {

// A drawing and how to turn it into pixels: what a picture, or a piece of an animation, is made from.
struct Sprite {
    Origin origin;
    DrawingPtr drawing;
    double zoom = 1;           // pixels to a unit of the drawing
    double rotation = 0;       // degrees clockwise about the drawing's origin
    std::optional<Box> canvas; // in pixels; without one the image is trimmed to what is drawn
    int samples = 0;           // along each side of a pixel; 0 chooses by size

    std::string key() const;
    // Rendered, or taken from the cache. Safe on any thread.
    Image image(const Cache& cache) const;
    Preparation preparation(const Cache& cache) const;
};

} // namespace bake
