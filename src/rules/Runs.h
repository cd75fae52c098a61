#pragma once

#include "rules/Grid.h"

namespace quimbo {

// The last column or row that a run of the fruit reaches from the cell. To the right and downwards the
// cell itself must belong to it. A negative fruit code matches nothing, not even itself.
int checkLeft(const Grid& grid, Cell cell, Fruit fruit);
int checkRight(const Grid& grid, Cell cell, Fruit fruit);
int checkUp(const Grid& grid, Cell cell, Fruit fruit);
int checkDown(const Grid& grid, Cell cell, Fruit fruit);

/// The row and the column of equal fruits through one cell, by their end cells.
struct Runs {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }

    /// The special piece that they earn; STANDARD for a bare three and NOT_MARKED for no match.
    BlockType shape() const;
};

Runs runsThrough(const Grid& grid, Cell cell);

/// The run test: whether the piece may be put there without making a run. It is stricter than it need
/// be, since one equal fruit to the right or below is enough to refuse.
bool checkIfCanBeShuffled(const Grid& grid, Cell cell, const Piece& piece);

} // namespace quimbo
