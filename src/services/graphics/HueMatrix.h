#pragma once

#include "engine/gfx/Program.h"

// The 3x3 colour matrices behind XSprite's hue rotation. They are stored row by row, and a colour is a row
// vector multiplied from the left.
namespace hue {

engine::Matrix3 xRotateMat(float sine, float cosine);
engine::Matrix3 yRotateMat(float sine, float cosine);
engine::Matrix3 zRotateMat(float sine, float cosine);
// The product b·a.
engine::Matrix3 matrixMult(const engine::Matrix3& a, const engine::Matrix3& b);
// Turns colours about the grey axis.
engine::Matrix3 hueMatrix(float radians);
engine::Matrix3 premultiplyAlpha(engine::Matrix3 matrix, float alpha);

} // namespace hue
