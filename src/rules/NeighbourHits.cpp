/*
 * Looks at the four neighbours of each piece in `blocksToDrop` and queues damage for the obstacles
 * found there. The loops walk that list directly, so queueing must not add to it.
 */
#include "rules/NeighbourHits.h"

#include "rules/BigJar.h"

namespace quimbo {
namespace {

constexpr std::array upRightLeftDown{towards::up, towards::right, towards::left, towards::down};

void checkIfStone(Step& step, Cell cell) {
    if (step.grid.holds(cell, BlockType::STONE)) step.queueDamage(cell);
}

bool checkIfHive(const Grid& grid, Cell cell) {
    return grid.contains(cell) && grid[cell].isHive();
}

bool checkIfBigJar(const Grid& grid, Cell cell) {
    return grid.contains(cell) && grid[cell].isBigJar();
}

void fillUpBigJar(Step& step, Cell quarter) {
    // Whichever quarter was touched, the hit goes to the main one. An incomplete jar gets none.
    if (const auto main = bigJarAt(step.grid, quarter)) step.queueDamage(*main);
}

} // namespace

void checkForStones(Step& step) {
    for (const Cell cell : step.blocksToDrop) {
        // A stone in the list doesn't pass its hit on to the stones beside it.
        if (step.grid[cell].is(BlockType::STONE)) continue;
        for (const Cell way : upRightLeftDown)
            checkIfStone(step, cell + way);
    }
}

void checkForHives(Step& step) {
    for (const Cell cell : step.blocksToDrop) {
        if (step.grid[cell].isHive()) continue;
        for (const Cell way : {towards::up, towards::down, towards::left, towards::right}) {
            const Cell next = cell + way;
            // The upper half takes the hits for both: a lower half at (3, 5) sends its hit to (3,
            // 4).
            if (checkIfHive(step.grid, next))
                step.queueDamage(step.grid[next].is(BlockType::HIVE_UPPER) ? next : next + towards::up);
        }
    }
}

void checkForBigJars(Step& step) {
    for (const Cell cell : step.blocksToDrop) {
        if (step.grid[cell].isFixture()) continue;
        for (const Cell way : upRightLeftDown)
            if (checkIfBigJar(step.grid, cell + way)) fillUpBigJar(step, cell + way);
    }
}

} // namespace quimbo
