#include "rules/NeighbourHits.h"

#include "rules/BigJar.h"

namespace quimbo {
namespace {

constexpr std::array upRightLeftDown{towards::up, towards::right, towards::left, towards::down};

} // namespace

void checkForStones(Step& step) {
    for (const Cell cell : step.blocksToDrop) {
        if (step.grid[cell].is(BlockType::STONE)) continue;
        for (const Cell way : upRightLeftDown)
            if (step.grid.holds(cell + way, BlockType::STONE)) step.queueDamage(cell + way);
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
            if (const auto main = bigJarAt(step.grid, cell + way)) step.queueDamage(*main);
    }
}

} // namespace quimbo
