/*
 * Lays dots 20 apart along the straight line between two map points, starting clear of the first
 * and ending short of the second, and gives the angle for a picture that follows the line.
 */
#include "screens/stagemap/StagePath.h"

#include "services/util/XTool.h"

using namespace engine;

namespace {

constexpr int kSpacing = 20;
// A path that goes further sideways than this starts beside its stage, any other above it.
constexpr float kSideways = 150;
constexpr float kSideClearance = 50;
constexpr float kTopClearance = 30;

Point startOffset(float dx, float degrees)
{
    if (dx > kSideways)
        return {kSideClearance, kSideClearance * std::tanh(XTool::toRadians(degrees))};
    if (dx < -kSideways)
        return {-kSideClearance, kSideClearance * std::tanh(XTool::toRadians(180 - degrees))};
    return {0, kTopClearance};
}

} // namespace

StagePath StagePath::between(Point from, Point to)
{
    const float degrees = XTool::getLineDegrees(from.x, from.y, to.x, to.y);
    const Point step =
        Point(std::cos(XTool::toRadians(degrees)), std::sin(XTool::toRadians(degrees))) * kSpacing;
    Point dot = from + startOffset(to.x - from.x, degrees);
    // From (100, 100) to (100, 300) the first dot is at (100, 130). That leaves 170, and 170 / 20
    // gives 8 dots, the last at 270.
    const int count = int(std::hypot(double(to.x - dot.x), double(to.y - dot.y))) / kSpacing;

    StagePath path;
    path.rotation = 90 - degrees;
    for (int i = 0; i < count; ++i) {
        path.dots.push_back(dot);
        dot = {std::trunc(dot.x + step.x), std::trunc(dot.y + step.y)};
    }
    return path;
}
