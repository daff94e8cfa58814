/*
 * Plain value types for positions, sizes, rectangles, transforms and colours, compared member by
 * member with exact float equality. They hold no shared state and check no ranges, so negative
 * sizes or colour parts outside 0..1 pass through unchanged.
 */
#pragma once

#include <algorithm>

namespace zarvo::platform::ui {

struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float w, float h) : origin{x, y}, size{w, h} {}
    float x() const { return origin.x; }
    float y() const { return origin.y; }
    float width() const { return size.width; }
    float height() const { return size.height; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    bool contains(Point p) const {
        // The left and top edges belong to the rectangle, the right and bottom ones do not. Of two
        // rectangles side by side, a point on the shared edge is in just one, and a rectangle of
        // zero width or height contains no point.
        return p.x >= x() && p.x < maxX() && p.y >= y() && p.y < maxY();
    }
    bool intersects(const Rect& o) const {
        // Strict comparisons: rectangles that only share an edge do not intersect.
        return x() < o.maxX() && o.x() < maxX() && y() < o.maxY() && o.y() < maxY();
    }
    bool operator==(const Rect&) const = default;
};

// Scale and translation about a view's centre.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    // The result applies this transform first and then o, so order matters. scale(2,
    // 2).concat(translation(10, 0)) takes x = 3 to 2 * 3 + 10 = 16, while the reverse order gives
    // (3 + 10) * 2 = 26.
    AffineTransform concat(const AffineTransform& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
                c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool isIdentity() const { return *this == AffineTransform{}; }
    bool operator==(const AffineTransform&) const = default;
};

// RGBA in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static Color rgb255(int r, int g, int b, float alpha = 1.0f) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, alpha};
    }
    static Color white(float level, float alpha = 1.0f) { return {level, level, level, alpha}; }
    // White with no alpha, so it does not compare equal to a default Color, which is black with no
    // alpha.
    static Color clear() { return {1, 1, 1, 0}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color whiteColor() { return {1, 1, 1, 1}; }
    static Color red() { return {1, 0, 0, 1}; }
    static Color green() { return {0, 1, 0, 1}; }
    bool operator==(const Color&) const = default;
};

} // namespace zarvo::platform::ui
