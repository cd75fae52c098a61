#pragma once

#include "rules/FruitPool.h"
#include "rules/Grid.h"

namespace quimbo {

/// Reorders the cells by as many random removals and insertions as there are.
void shuffleVector(std::vector<Cell>& cells, Random& random);

/// Whether a shuffle moves this piece.
inline bool isShuffled(const Piece& piece, const FruitPool& pool) {
    return piece.isMoveable && pool.holdsPlain(piece);
}

/// Rearranges the free fruits so that there is a move and no run, and tells for each of their cells where
/// its piece came from. When no attempt succeeds it answers nothing and leaves the grid as it was.
std::optional<PerCell<Cell>> shuffleGrid(Grid& grid, const FruitPool& pool, Random& random);

} // namespace quimbo
