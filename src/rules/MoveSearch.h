#pragma once

// The searches try each swap in place and leave the grid as they found it.

#include "rules/FruitPool.h"
#include "rules/Grid.h"

namespace quimbo {

/// A swap that makes a match or moves a special piece, with what each of its cells is then worth.
struct Move {
    Cell firstPos;
    double firstType = 0;
    Cell secondPos;
    double secondtype = 0;

    double value() const { return firstType + secondtype; }
};

/// The weaker move comes first.
inline bool compareMoves(const Move& a, const Move& b) {
    return a.value() < b.value();
}

/// Every move, once from each of its two cells. Swaps with a mushroom don't count.
std::vector<Move> findAllAvailableMoves(Grid& grid, const FruitPool& pool);

bool hasMove(Grid& grid, const FruitPool& pool);

/// The move value of the piece in a cell: roughly how much it would clear.
double fakeCheckShape(const Grid& grid, const FruitPool& pool, Cell cell);

} // namespace quimbo
