#pragma once

#include "bake/core/Files.h"

#include <compare>

namespace bake {

// The records of an .am file. Whole pixels, y downward; durations in ticks of 1/30 s.
struct AmFile {
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        auto operator<=>(const Rect&) const = default;
    };

    struct ImageFile {
        std::string name;
        std::vector<Rect> rects;
    };

    // Placed by its top-left corner, about which it is also scaled and turned.
    struct Quad {
        int imageFile = 0;
        int rect = 0;
        int x = 0;
        int y = 0;
        int rotation = 0;
        bool flipped = false;
        float scaleX = 1;
        float scaleY = 1;
        float alpha = 1;

        auto operator<=>(const Quad&) const = default;
    };

    struct Frame {
        std::vector<Quad> quads;
        Rect attackBox;
        Rect bodyBox;

        auto operator<=>(const Frame&) const = default;
    };

    struct TimedFrame {
        int frame = 0;
        int duration = 0;
        bool isEvent = false;
    };

    Bytes encode() const;

    std::vector<ImageFile> imageFiles;
    std::vector<Frame> frames;
    std::vector<std::vector<TimedFrame>> animations;
};

} // namespace bake
