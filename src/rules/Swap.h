#pragma once

#include "rules/Step.h"

namespace quimbo {

/// Two neighbouring cells: that of the piece which the player took first, and its partner's.
struct Swap {
    Cell first;
    Cell second;

    bool touches(Cell cell) const { return cell == first || cell == second; }
};

/// Whether the player may make this swap. The grid is left as it was.
bool isAccepted(Grid& grid, Swap swap);

/// Exchanges the pieces of an accepted swap and sets off the special pieces among them. Answers false,
/// having changed nothing, for any other.
bool swapPieces(Step& step, Swap swap);

/// Every movable piece of that fruit takes that type.
void swapFruitsInto(Step& step, Fruit fruit, BlockType type);

} // namespace quimbo
