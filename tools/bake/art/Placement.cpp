#include "bake/art/Placement.h"

#include <cmath>
#include <numbers>

namespace bake {

namespace {

constexpr double kSmallestArea = 1e-6;
constexpr double kNegligible = 1e-3;
constexpr double kHalfTurn = 180;

// The scale at which a pivot `inset` pixels inside a side of length `extent` lands exactly `reach` from the
// corner, so that a pulse grows evenly both ways. Far from the middle the other edge would pay for it.
float fitScale(double scale, double reach, double inset, int extent)
{
    constexpr double kShortestReach = 6;
    const bool fits = std::abs(scale - 1) > kNegligible && reach >= kShortestReach && inset > extent / 3.0;
    return static_cast<float>(fits ? reach / inset : scale);
}

// Taking in a little of the clear border moves a turned corner by fractions of a pixel: keep the best. Sets
// the quad's corner, and gives the cell's part of the picture that it draws. `inset` is the pivot's place
// in the cell, after any flip.
AmFile::Rect snapCorner(const Cell& cell, Point pivot, Point inset, Point scale, AmFile::Quad& quad)
{
    const double cosine = std::cos(quad.rotation * std::numbers::pi / kHalfTurn);
    const double sine = std::sin(quad.rotation * std::numbers::pi / kHalfTurn);
    const int slack = quad.rotation == 0 ? 0 : cell.slack;
    AmFile::Rect rect;
    double leastError = INFINITY;
    for (int top = 0; top <= slack; ++top) {
        for (int left = 0; left <= slack; ++left) {
            const double across = scale.x * (inset.x + left);
            const double down = scale.y * (inset.y + top);
            const Point corner = {pivot.x - across * cosine + down * sine,
                                  pivot.y - across * sine - down * cosine};
            const double error = std::hypot(corner.x - std::round(corner.x), corner.y - std::round(corner.y));
            if (error > leastError - kNegligible)
                continue;
            leastError = error;
            quad.x = static_cast<int>(std::lround(corner.x));
            quad.y = static_cast<int>(std::lround(corner.y));
            rect = {cell.rect.x - (quad.flipped ? 0 : left), cell.rect.y - top, cell.rect.width + left,
                    cell.rect.height + top};
        }
    }
    return rect;
}

} // namespace

std::optional<Placement> placePiece(const Pose& pose, const Cell& cell)
{
    const cairo_matrix_t& matrix = pose.matrix;
    const double area = matrix.xx * matrix.yy - matrix.xy * matrix.yx;
    if (std::abs(area) < kSmallestArea)
        return {};
    AmFile::Quad quad;
    quad.flipped = area < 0;
    quad.alpha = static_cast<float>(pose.alpha);
    const double side = quad.flipped ? -1 : 1;
    const double scaleX = std::hypot(matrix.xx, matrix.yx);
    const double scaleY = std::abs(area) / scaleX;
    quad.rotation = static_cast<int>(
        std::lround(std::atan2(side * matrix.yx, side * matrix.xx) * kHalfTurn / std::numbers::pi));

    Point pivot = pose.pivot;
    cairo_matrix_transform_point(&matrix, &pivot.x, &pivot.y);
    Point inset = {cell.origin.x + pose.pivot.x, cell.origin.y + pose.pivot.y};
    if (quad.flipped)
        inset.x = cell.rect.width - inset.x;

    const AmFile::Rect rect = snapCorner(cell, pivot, inset, {scaleX, scaleY}, quad);
    const bool upright = quad.rotation == 0;
    quad.scaleX =
        upright ? fitScale(scaleX, pivot.x - quad.x, inset.x, rect.width) : static_cast<float>(scaleX);
    quad.scaleY =
        upright ? fitScale(scaleY, pivot.y - quad.y, inset.y, rect.height) : static_cast<float>(scaleY);
    return Placement{quad, rect};
}

} // namespace bake
