#pragma once

#include "rules/Grid.h"

namespace quimbo {

/// From a big jar's main quarter to each of the four. The others' part codes are their index, negated.
constexpr std::array<Cell, 4> bigJarQuarters{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

/// A quarter's index in `bigJarQuarters`; nothing for a part code that names none.
inline std::optional<std::size_t> quarterOf(const Piece& piece) {
    if (piece.is(BlockType::JAR_MAIN)) return 0;
    if (piece.is(BlockType::JAR_SECONDARY) && piece.hitPoints < 0 && piece.hitPoints >= -3)
        return -piece.hitPoints;
    return std::nullopt;
}

/// The main quarter of the big jar that covers the cell; nothing when no whole jar does.
inline std::optional<Cell> bigJarAt(const Grid& grid, Cell cell) {
    const auto quarter = grid.contains(cell) ? quarterOf(grid[cell]) : std::nullopt;
    if (!quarter) return std::nullopt;
    const Cell main = cell - bigJarQuarters[*quarter];
    for (std::size_t index = 0; index < bigJarQuarters.size(); ++index) {
        const Cell part = main + bigJarQuarters[index];
        if (!grid.contains(part) || quarterOf(grid[part]) != index) return std::nullopt;
    }
    return main;
}

} // namespace quimbo
