/*
 * Converts between degrees and vectors, evaluates a curve for each axis separately, and widens a
 * view, all without state.
 */
#include "battle/entities/Flight.h"

#include "services/util/XTool.h"

#include <cmath>

using namespace engine;

namespace flight {

Point unitVector(float degrees)
{
    const float radians = XTool::toRadians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

float directionBetween(Point from, Point to)
{
    return XTool::getLineDegrees(from.x, from.y, to.x, to.y);
}

Point pointOn(const Curve& curve, float t)
{
    const auto& [p0, p1, p2, p3] = curve;
    return {XTool::getBezier(p0.x, p1.x, p2.x, p3.x, t), XTool::getBezier(p0.y, p1.y, p2.y, p3.y, t)};
}

Rect withMargin(const Rect& view)
{
    // The margin counts on both sides: a 480 by 800 view at 0, 0 becomes 540 by 900 at -30, -50.
    constexpr Size kMargin{30, 50};
    return {view.x - kMargin.width, view.y - kMargin.height, view.width + 2 * kMargin.width,
            view.height + 2 * kMargin.height};
}

} // namespace flight
