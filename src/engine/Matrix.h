#pragma once

#include "engine/Geometry.h"

#include <array>
#include <optional>

namespace quimbo {

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Matrix placing(Point position, double scaleX, double scaleY, double radians);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The mapped corners: top left, top right, bottom right, bottom left.
    std::array<Point, 4> corners(const Rect& rect) const;

    /// The upright box round the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// The map that does `inner` first and then this one.
    Matrix operator*(const Matrix& inner) const;

    /// Nothing when a scale is zero.
    std::optional<Matrix> inverted() const;
};

/// The upright box round four corners.
Rect boundingBox(const std::array<Point, 4>& corners);

} // namespace quimbo
