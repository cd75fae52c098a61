/*
 * Measures the runs of equal fruit through a cell and names the piece they earn. `runsThrough`
 * finds the four ends, and `shape` judges their lengths.
 */
#include "rules/Runs.h"

#include <algorithm>

namespace quimbo {
namespace {

bool holdsFruit(const Grid& grid, Cell cell, Fruit fruit) {
    return grid.contains(cell) && grid[cell].fruit == fruit && grid[cell].joinsRuns();
}

// Doesn't check the starting cell, and returns it when the next one doesn't match.
Cell endOfRun(const Grid& grid, Cell cell, Cell way, Fruit fruit) {
    if (fruit < Fruit::RANDOM) return cell;
    while (holdsFruit(grid, cell + way, fruit))
        cell = cell + way;
    return cell;
}

} // namespace

// Left and up work for a fruit that isn't in the cell yet; right and down then return the cell's
// own position.
int checkLeft(const Grid& grid, Cell cell, Fruit fruit) {
    return endOfRun(grid, cell, towards::left, fruit).x;
}

int checkRight(const Grid& grid, Cell cell, Fruit fruit) {
    return holdsFruit(grid, cell, fruit) ? endOfRun(grid, cell, towards::right, fruit).x : cell.x;
}

int checkUp(const Grid& grid, Cell cell, Fruit fruit) {
    return endOfRun(grid, cell, towards::up, fruit).y;
}

int checkDown(const Grid& grid, Cell cell, Fruit fruit) {
    return holdsFruit(grid, cell, fruit) ? endOfRun(grid, cell, towards::down, fruit).y : cell.y;
}

Runs runsThrough(const Grid& grid, Cell cell) {
    // A line or fruit that a swap has turned into a cross still carries its fruit.
    if (!grid[cell].joinsRuns()) return {cell.x, cell.x, cell.y, cell.y};
    const Fruit fruit = grid[cell].fruit;
    return {checkLeft(grid, cell, fruit), checkRight(grid, cell, fruit), checkUp(grid, cell, fruit),
            checkDown(grid, cell, fruit)};
}

BlockType Runs::shape() const {
    const int longer = std::max(width(), height());
    if (longer < 3) return BlockType::NOT_MARKED;
    // Crossing runs are judged before length alone: 5 by 3 gives CROSS_BOMB and 4 by 3 gives
    // CROSS, but 5 by 2 gives COLOR.
    if (std::min(width(), height()) >= 3) return longer >= 5 ? BlockType::CROSS_BOMB : BlockType::CROSS;
    if (longer >= 5) return BlockType::COLOR;
    if (height() == 4) return BlockType::LINE_VERTICAL;
    return width() == 4 ? BlockType::LINE_HORIZONTAL : BlockType::STANDARD;
}

bool checkIfCanBeShuffled(const Grid& grid, Cell cell, const Piece& piece) {
    const auto same = [&](Cell way) { return holdsFruit(grid, cell + way, piece.fruit); };
    const auto pair = [&](Cell way) { return same(way) && same(way * 2); };
    // Refusing one equal fruit to the right or below also covers a piece that would close the gap
    // between two equal ones.
    return !(pair(towards::left) || pair(towards::up) || same(towards::right) || same(towards::down));
}

} // namespace quimbo
