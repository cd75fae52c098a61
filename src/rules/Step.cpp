/*
 * Fills the two work lists of a step and keeps the removal list in line with the grid. A marked
 * piece goes through doom to blocksToDrop, unless a chain holds it, which sends its cell to
 * damagedObjects instead. Lifting a piece later rewrites the listed rows to follow the pieces.
 */
#include "rules/Step.h"

#include <utility>

namespace quimbo {

StepEvents& Step::unheard() {
    static StepEvents nobody;
    return nobody;
}

void Step::markBlock(Cell cell, BlockType mark, DestroyKind kind, bool dropShrooms) {
    if (!grid.contains(cell)) return;
    Piece& piece = grid[cell];
    if (piece.isFixture() && !piece.is(BlockType::STONE)) return;
    const bool mushroom = piece.is(BlockType::MUSHROOM);
    if (mushroom && !dropShrooms) return;
    if (piece.chain > 0) return queueDamage(cell);
    if (piece.marked != BlockType::NOT_MARKED) return;

    piece.marked = mark;
    piece.whenDestroy = kind;
    if (!mushroom) piece.whenDropped = BlockType::STANDARD;
    doomWithFade(cell);
}

// Both ends are included. markBlock ignores cells off the grid, so a range may reach past the
// edge.
void Step::markBlocksInColFromTo(int column, int from, int to, BlockType mark) {
    for (int row = from; row <= to; ++row)
        markBlock({column, row}, mark);
}

void Step::markBlocksInRowFromTo(int row, int from, int to, BlockType mark) {
    for (int column = from; column <= to; ++column)
        markBlock({column, row}, mark);
}

bool Step::doom(Cell cell) {
    // The flag on the piece is what keeps the list free of duplicates. The caller must give a cell
    // on the grid.
    if (std::exchange(grid[cell].doomed, true)) return false;
    blocksToDrop.push_back(cell);
    return true;
}

void Step::doomWithFade(Cell cell) {
    if (doom(cell)) events.pieceFades(cell);
}

void Step::queueDamage(Cell cell) {
    if (std::ranges::find(damagedObjects, cell) == damagedObjects.end()) damagedObjects.push_back(cell);
}

Cell Step::liftToTop(Cell cell) {
    Cell top = cell;
    for (; top.y > 0 && grid[top + towards::up].isMoveable; --top.y)
        std::swap(grid[top], grid[top + towards::up]);
    // Rows are changed in place, so the order of marking survives. With a cell in row 4 that stops
    // in row 1, a listed 4 becomes 1, while 1, 2 and 3 become 2, 3 and 4.
    for (Cell& listed : blocksToDrop)
        if (listed.x == cell.x && listed.y >= top.y && listed.y <= cell.y)
            listed.y = listed == cell ? top.y : listed.y + 1;
    return top;
}

} // namespace quimbo
