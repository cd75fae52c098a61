/*
 * Plain value types for points, sizes and rectangles, all in doubles with y growing downwards, as
 * the anchors show: the top is 0 and the bottom 1. An Anchor becomes a Point through Rect::at, on
 * which the named centres rest. Nothing here checks for a negative width or height.
 */
#pragma once

#include <algorithm>

namespace quimbo {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// A point of a rectangle, as fractions of its width and height.
struct Anchor {
    double x = 0;
    double y = 0;
};

namespace anchor {
constexpr Anchor topLeft{0, 0};
constexpr Anchor top{0.5, 0};
constexpr Anchor topRight{1, 0};
constexpr Anchor left{0, 0.5};
constexpr Anchor centre{0.5, 0.5};
constexpr Anchor right{1, 0.5};
constexpr Anchor bottomLeft{0, 1};
constexpr Anchor bottom{0.5, 1};
constexpr Anchor bottomRight{1, 1};
} // namespace anchor

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    // In a rectangle at (10, 20) of 100 by 50, the bottom anchor {0.5, 1} gives (60, 70).
    constexpr Point at(Anchor where) const { return {x + where.x * width, y + where.y * height}; }
    constexpr Point centre() const { return at(anchor::centre); }
    constexpr Point topCentre() const { return at(anchor::top); }
    constexpr Point bottomCentre() const { return at(anchor::bottom); }

    // The left and top edges belong to the rectangle, the right and bottom ones don't, so a point
    // on the border between two neighbours is in one of them only.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    // Rectangles that merely touch don't intersect: for 0 to 10 beside 10 to 20, 10 < 10 fails.
    constexpr bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    // An empty rectangle still counts with its place: {0, 0, 0, 0} united with {10, 10, 5, 5}
    // gives {0, 0, 15, 15}.
    constexpr Rect united(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace quimbo
