/*
 * Builds, applies and inverts affine transforms, with the special cases of no rotation and no
 * inverse.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Transform Transform::placement(Point position, float degrees, float scaleX, float scaleY, Point pivot)
{
    float sine = 0;
    float cosine = 1;
    if (degrees != 0) {
        // Negated because positive degrees turn clockwise while y grows upwards: at 90 the sine is
        // -1 and (1, 0) maps to (0, -1).
        sine = std::sin(-degrees * kRadiansPerDegree);
        cosine = std::cos(-degrees * kRadiansPerDegree);
    }
    Transform result{cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, 0, 0};
    // The translation is still zero here, so this gives the scaled and turned pivot alone.
    const Point origin = position - result.apply(pivot);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Rect Transform::apply(const Rect& rect) const
{
    // A rotation can make any corner the outermost, so two opposite ones would not do.
    const Point p = apply(rect.origin());
    const Point q = apply(Point(rect.maxX(), rect.y));
    const Point r = apply(Point(rect.x, rect.maxY()));
    const Point s = apply(Point(rect.maxX(), rect.maxY()));
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

} // namespace engine
