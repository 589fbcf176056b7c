#pragma once

#include "engine/core/Geometry.h"

#include <array>

// The geometry that everything flying in a battle shares. Directions are degrees, counter-clockwise from
// east, so 90 is up.
namespace flight {

// The control points of a cubic Bezier curve.
using Curve = std::array<engine::Point, 4>;

engine::Point unitVector(float degrees);
float directionBetween(engine::Point from, engine::Point to);
engine::Point pointOn(const Curve& curve, float t);
// The view with the margin in which a shot or a bullet still counts as inside it.
engine::Rect withMargin(const engine::Rect& view);

} // namespace flight
