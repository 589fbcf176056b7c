/*
 * Builds a hue rotation by tilting the grey axis onto z, turning about z by the angle and undoing
 * both tilts in reverse order, so greys keep their value apart from rounding.
 */
#include "services/graphics/HueMatrix.h"

#include <cmath>

using engine::Matrix3;

namespace hue {

namespace {

// Two turns that bring the grey axis onto z.
constexpr float kSinCosAboutX = 0.70710677f;
constexpr float kSinAboutY = 0.57735026f;
constexpr float kCosAboutY = 0.8164966f;

} // namespace

Matrix3 xRotateMat(float sine, float cosine)
{
    return {1, 0, 0, 0, cosine, sine, 0, -sine, cosine};
}

Matrix3 yRotateMat(float sine, float cosine)
{
    return {cosine, 0, -sine, 0, 1, 0, sine, 0, cosine};
}

Matrix3 zRotateMat(float sine, float cosine)
{
    return {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
}

// The step passed as a applies after those already in b, which is why hueMatrix() passes each new
// turn first.
Matrix3 matrixMult(const Matrix3& a, const Matrix3& b)
{
    Matrix3 product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            for (int k = 0; k < 3; ++k)
                product[row * 3 + column] += b[row * 3 + k] * a[k * 3 + column];
        }
    }
    return product;
}

Matrix3 hueMatrix(float radians)
{
    const double angle = radians;
    // Grey (1, 1, 1) becomes about (1, 0, 1.414) here and (0, 0, 1.732) after the next turn, where
    // turning about z leaves it alone.
    Matrix3 matrix = xRotateMat(kSinCosAboutX, kSinCosAboutX);
    matrix = matrixMult(yRotateMat(-kSinAboutY, kCosAboutY), matrix);
    matrix = matrixMult(zRotateMat(float(std::sin(angle)), float(std::cos(angle))), matrix);
    matrix = matrixMult(yRotateMat(kSinAboutY, kCosAboutY), matrix);
    return matrixMult(xRotateMat(-kSinCosAboutX, kSinCosAboutX), matrix);
}

Matrix3 premultiplyAlpha(Matrix3 matrix, float alpha)
{
    for (float& entry : matrix)
        entry *= alpha;
    return matrix;
}

} // namespace hue
