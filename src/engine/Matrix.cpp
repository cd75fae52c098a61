/*
 * Builds, joins, inverts and applies affine maps. A rectangle is mapped corner by corner and then
 * boxed, so a turned one gets a box larger than itself.
 */
#include "engine/Matrix.h"

#include <cmath>

namespace quimbo {

Matrix Matrix::placing(Point position, double scaleX, double scaleY, double radians) {
    // Without a turn the sine and cosine are spared.
    if (radians == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    // A quarter turn with scales 2 and 3 sends (1, 0) to (0, 2): clockwise, as y grows downwards.
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

std::array<Point, 4> Matrix::corners(const Rect& rect) const {
    return {apply(Point{rect.x, rect.y}), apply(Point{rect.right(), rect.y}),
            apply(Point{rect.right(), rect.bottom()}), apply(Point{rect.x, rect.bottom()})};
}

Rect Matrix::apply(const Rect& rect) const {
    return boundingBox(corners(rect));
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner map's shift is itself scaled and turned by this one, then moved.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return std::nullopt;
    // Doubling and moving x by 10 has the inverse 0.5 x - 5: 10 goes to 30, and 30 back to 10.
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect boundingBox(const std::array<Point, 4>& corners) {
    // Given a braced list, minmax returns values, not references into the list, which is gone
    // after this statement.
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right - left, bottom - top};
}

} // namespace quimbo
