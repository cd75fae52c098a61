/*
 * Tries every swap of two searched neighbours in the grid itself, scores both cells and puts the
 * old contents back. The scores come from the piece's own power or from the run it joins, so they
 * can rank moves as well as tell whether there is one.
 */
#include "rules/MoveSearch.h"

#include "rules/Runs.h"

namespace quimbo {
namespace {

bool isSearched(const Grid& grid, Cell cell) {
    return grid.contains(cell) && grid[cell].isMoveable && !grid[cell].is(BlockType::MUSHROOM);
}

// Swaps just the two fields that the scoring reads and `restoreFrom` puts back; another field
// swapped here would stay swapped.
void fakeSwap(Grid& grid, Cell first, Cell second) {
    std::swap(grid[first].fruit, grid[second].fruit);
    std::swap(grid[first].type, grid[second].type);
}

void checkAvailableMoves(Grid& grid, const FruitPool& pool, Cell cell, std::vector<Move>& found) {
    if (!isSearched(grid, cell)) return;
    const ShallowCopy own = grid.shallowCopy(cell);
    for (const Cell way : {towards::left, towards::right, towards::up, towards::down}) {
        const Cell next = cell + way;
        if (!isSearched(grid, next)) continue;
        const ShallowCopy neighbour = grid.shallowCopy(next);
        fakeSwap(grid, cell, next);
        // Both cells are scored while the swap is in place, so this must come before the
        // restoring.
        const Move move{cell, fakeCheckShape(grid, pool, cell), next, fakeCheckShape(grid, pool, next)};
        grid.restoreFrom(own);
        grid.restoreFrom(neighbour);
        if (move.value() > 0) found.push_back(move);
    }
}

} // namespace

std::vector<Move> findAllAvailableMoves(Grid& grid, const FruitPool& pool) {
    std::vector<Move> found;
    grid.forEachCell([&](Cell cell) { checkAvailableMoves(grid, pool, cell, found); });
    return found;
}

bool hasMove(Grid& grid, const FruitPool& pool) {
    std::vector<Move> found;
    grid.forEachCell([&](Cell cell) {
        // `forEachCell` can't stop early, so the remaining cells are skipped one by one.
        if (found.empty()) checkAvailableMoves(grid, pool, cell, found);
    });
    return !found.empty();
}

double fakeCheckShape(const Grid& grid, const FruitPool& pool, Cell cell) {
    const BlockType type = grid[cell].type;
    switch (type) {
    // The average share of one pool entry: 64 cells and 5 entries give 12.8.
    case BlockType::COLOR: return grid.dimsX * grid.dimsY / double(pool.entries().size());
    // Row plus column, with the shared cell counted once: 15 on an 8 by 8 board.
    case BlockType::CROSS: return grid.dimsX + grid.dimsY - 1;
    case BlockType::CROSS_BOMB: return grid.dimsX + grid.dimsY + 4;
    case BlockType::BOMB: return 9;
    default: break;
    }
    // From here on a piece is worth nothing without a run, even a line piece. The enum's number
    // serves as the base score.
    const int shape = int(runsThrough(grid, cell).shape());
    if (shape == 0) return 0;
    if (type == BlockType::LINE_HORIZONTAL) return shape + grid.dimsX;
    return type == BlockType::LINE_VERTICAL ? shape + grid.dimsY : shape;
}

} // namespace quimbo
