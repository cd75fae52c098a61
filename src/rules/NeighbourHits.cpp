#include "rules/NeighbourHits.h"

#include "rules/BigJar.h"

namespace quimbo {
namespace {

constexpr std::array upRightLeftDown{towards::up, towards::right, towards::left, towards::down};

void checkIfStone(Step& step, Cell cell) {
    if (step.grid.holds(cell, BlockType::STONE)) step.queueDamage(cell);
}

void fillUpBigJar(Step& step, Cell quarter) {
    if (const auto main = bigJarAt(step.grid, quarter)) step.queueDamage(*main);
}

} // namespace

void checkForStones(Step& step) {
    for (const Cell cell : step.blocksToDrop) {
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
            if (step.grid.holds(next, BlockType::HIVE_UPPER)) step.queueDamage(next);
            if (step.grid.holds(next, BlockType::HIVE_LOWER)) step.queueDamage(next + towards::up);
        }
    }
}

void checkForBigJars(Step& step) {
    for (const Cell cell : step.blocksToDrop) {
        if (step.grid[cell].isFixture()) continue;
        for (const Cell way : upRightLeftDown)
            fillUpBigJar(step, cell + way);
    }
}

} // namespace quimbo
