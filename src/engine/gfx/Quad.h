#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>

namespace engine {

// The values are GL's own, which particle descriptions store as numbers.
enum class BlendFactor : uint16_t {
    Zero = 0,
    One = 1,
    SrcColor = 768,
    OneMinusSrcColor = 769,
    SrcAlpha = 770,
    OneMinusSrcAlpha = 771,
    DstAlpha = 772,
    OneMinusDstAlpha = 773,
    DstColor = 774,
    OneMinusDstColor = 775,
};

struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr Blend kBlendStraight{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};

// A part of a texture as fractions of its size, from the top left. Swapping two edges mirrors the picture.
struct TextureArea {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

// One textured parallelogram, the only thing the renderer draws. The texels are multiplied by `color`.
struct Quad {
    Point topLeft;
    Point bottomLeft;
    Point topRight;
    Point bottomRight;
    TextureArea area;
    Color color;

    // The upright quad from the origin to (width, height).
    static Quad ofSize(float width, float height, const TextureArea& area, Color color)
    {
        return {{0, height}, {0, 0}, {width, height}, {width, 0}, area, color};
    }
};

// The quad colour that tints a texture and fades it to `opacity`.
inline Color quadColor(Color tint, uint8_t opacity, bool premultiplied)
{
    if (!premultiplied)
        return {tint.r, tint.g, tint.b, opacity};
    const auto fade = [opacity](uint8_t channel) { return static_cast<uint8_t>(channel * opacity / 255); };
    return {fade(tint.r), fade(tint.g), fade(tint.b), opacity};
}

} // namespace engine
