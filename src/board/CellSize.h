#pragma once

#include "engine/Geometry.h"
#include "rules/Cell.h"

namespace quimbo {

/// The size of a cell in pixels, and the way from cells to the board's own coordinates.
struct CellSize {
    double bWidth = 1;
    double bHeight = 1;

    Point scaled(Point inCells) const { return {inCells.x * bWidth, inCells.y * bHeight}; }
    Point cornerOf(Cell cell) const { return scaled({double(cell.x), double(cell.y)}); }
    Point centreOf(Cell cell) const { return scaled({cell.x + 0.5, cell.y + 0.5}); }
    Rect boxOf(Cell cell) const { return {cell.x * bWidth, cell.y * bHeight, bWidth, bHeight}; }
};

} // namespace quimbo
