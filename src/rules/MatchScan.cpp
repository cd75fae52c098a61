#include "rules/MatchScan.h"

#include "rules/Runs.h"

namespace quimbo {
namespace {

using enum BlockType;

/// A cross bomb outranks every other special piece, so the later cells of its runs, which earn less
/// from the same pieces, can't take it back within the scan.
void leave(Piece& piece, BlockType special) {
    if (piece.whenDropped != CROSS_BOMB) piece.whenDropped = special;
}

void awardSpecial(Grid& grid, Cell cell, const Runs& runs, std::optional<Swap> lastSwaps) {
    const BlockType shape = runs.shape();
    Piece& here = grid[cell];
    Piece& middle = grid[runs.width() >= 3 ? Cell{(runs.left + runs.right) / 2, cell.y}
                                           : Cell{cell.x, (runs.top + runs.bottom) / 2}];
    switch (shape) {
    case CROSS_BOMB:
    case CROSS:
        if (here.marked <= shape) leave(here, shape);
        break;
    case COLOR:
        if (middle.marked <= shape) leave(middle, shape);
        break;
    case LINE_HORIZONTAL:
    case LINE_VERTICAL:
        if (!lastSwaps)
            leave(middle, shape);
        else if (lastSwaps->touches(cell) && here.marked <= shape)
            leave(here, shape);
        break;
    default: break;
    }
}

/// Marks the runs through the cell, and notes the special piece that they earn.
void checkShape(Step& step, Cell cell, std::optional<Swap> lastSwaps) {
    const Runs runs = runsThrough(step.grid, cell);
    const BlockType shape = runs.shape();
    if (shape == NOT_MARKED) return;
    if (runs.height() >= 3) step.markBlocksInColFromTo(cell.x, runs.top, runs.bottom, shape);
    if (runs.width() >= 3) step.markBlocksInRowFromTo(cell.y, runs.left, runs.right, shape);
    awardSpecial(step.grid, cell, runs, lastSwaps);
}

} // namespace

void scanGrid(Step& step, std::optional<Swap> lastSwaps) {
    step.grid.forEachCell([&](Cell cell) { checkBlock(step, cell, lastSwaps); });
}

void checkBlock(Step& step, Cell cell, std::optional<Swap> lastSwaps) {
    const Piece& piece = step.grid[cell];
    if (piece.fruit == Fruit::RANDOM) return;
    if (!piece.is(MUSHROOM)) return checkShape(step, cell, lastSwaps);
    if (cell.y == step.grid.dimsY - 1) step.markBlock(cell, STANDARD, DestroyKind::SLASH_HORIZONTAL, true);
}

} // namespace quimbo
