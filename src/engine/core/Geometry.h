#pragma once

#include <cmath>
#include <cstdint>

// The plain values of the 2-D world. Lengths are design points with the origin at the bottom left and y
// growing upwards; angles are degrees.
namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kRadiansPerDegree = kPi / 180;

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Takes any numbers: layouts mix whole and fractional figures freely.
    template <class X, class Y>
    constexpr Point(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py))
    {
    }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

constexpr Point kAnchorCenter{0.5f, 0.5f};
constexpr Point kAnchorBottomLeft{0, 0};
constexpr Point kAnchorBottom{0.5f, 0};
constexpr Point kAnchorBottomRight{1, 0};
constexpr Point kAnchorLeft{0, 0.5f};
constexpr Point kAnchorRight{1, 0.5f};
constexpr Point kAnchorTopLeft{0, 1};
constexpr Point kAnchorTop{0.5f, 1};
constexpr Point kAnchorTopRight{1, 1};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h))
    {
    }

    constexpr bool operator==(const Size&) const = default;
};

// An axis-aligned rectangle by its lowest corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    template <class X, class Y, class W, class H>
    constexpr Rect(X px, Y py, W w, H h)
        : x(static_cast<float>(px)), y(static_cast<float>(py)), width(static_cast<float>(w)),
          height(static_cast<float>(h))
    {
    }
    constexpr Rect(Point origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr bool isZero() const { return *this == Rect(); }
    constexpr Rect movedBy(Point offset) const { return {origin() + offset, size()}; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Not premultiplied. Where a colour tints a node, its alpha is ignored: the node's opacity rules.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr std::uint8_t kOpaque = 255;

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    // Scales and turns clockwise about the pivot, then puts the pivot at the position.
    static Transform placement(Point position, float degrees, float scaleX, float scaleY, Point pivot = {});

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest rectangle around the mapped corners.
    Rect apply(const Rect& rect) const;
    // `inner` is applied first.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // A transform of scale 0 has no inverse: its result maps every point far outside any screen.
    Transform inverse() const;
};

} // namespace engine
