#pragma once

namespace quimbo {

/// A column, counted from the left, and a row, counted from the top; or the way from one cell to another.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Cell operator*(Cell way, int times) { return {way.x * times, way.y * times}; }
    bool operator==(const Cell&) const = default;
};

namespace towards {
constexpr Cell left{-1, 0};
constexpr Cell right{1, 0};
constexpr Cell up{0, -1};
constexpr Cell down{0, 1};
} // namespace towards

} // namespace quimbo
