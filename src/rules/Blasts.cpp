/*
 * Turns special pieces into marks on the cells they clear. `checkForSpecials` walks the drop list
 * and fires each piece by its type; the marks can add further pieces to that list, which are then
 * fired in the same walk. The obstacles beside the pieces are looked at only once that walk is
 * over. The execute functions can also be called directly, and share the slash and box helpers.
 */
#include "rules/Blasts.h"

#include "rules/NeighbourHits.h"

namespace quimbo {
namespace {

using enum DestroyKind;

void hit(Step& step, Cell cell, DestroyKind kind) {
    step.markBlock(cell, BlockType::SPECIAL, kind);
}

// Starts one cell past `from`, so callers must mark the origin themselves. A fixture ends the
// slash unmarked, while a mushroom lets it through.
void slash(Step& step, Cell from, Cell way, DestroyKind kind) {
    for (Cell cell = from + way; step.grid.contains(cell) && !step.grid[cell].isFixture(); cell = cell + way)
        hit(step, cell, kind);
}

void slashRow(Step& step, Cell from) {
    slash(step, from, towards::left, SLASH_HORIZONTAL);
    slash(step, from, towards::right, SLASH_HORIZONTAL);
}

void slashColumn(Step& step, Cell from) {
    slash(step, from, towards::up, SLASH_VERTICAL);
    slash(step, from, towards::down, SLASH_VERTICAL);
}

/// The box round two cells, widened by the radius.
void bombArea(Step& step, Cell a, Cell b, int radius, std::optional<Cell> centre) {
    // Radius 1 round a single cell gives 3 by 3 cells; round two cells side by side it gives 4 by
    // 3. Without a centre the comparison is false for every cell, so all get BOMBED_NORMAL.
    for (int x = std::min(a.x, b.x) - radius; x <= std::max(a.x, b.x) + radius; ++x)
        for (int y = std::min(a.y, b.y) - radius; y <= std::max(a.y, b.y) + radius; ++y)
            hit(step, {x, y}, centre == Cell{x, y} ? BOMBED : BOMBED_NORMAL);
}

// A fruit that stands on two sides is listed twice and so is twice as likely. The pool decides
// when no neighbour has a real fruit.
Fruit fruitBeside(Step& step, Cell cell) {
    std::vector<Fruit> fruits;
    for (const Cell way : {towards::left, towards::right, towards::up, towards::down})
        if (const Cell next = cell + way; step.grid.contains(next) && isRealFruit(step.grid[next].fruit))
            fruits.push_back(step.grid[next].fruit);
    return fruits.empty() ? step.pool.draw(step.random) : step.random.pick(fruits);
}

void fire(Step& step, Cell cell) {
    switch (step.grid[cell].type) {
    case BlockType::LINE_HORIZONTAL: return executeLineHorizontal(step, cell);
    case BlockType::LINE_VERTICAL: return executeLineVertical(step, cell);
    case BlockType::COLOR: return executeColor(step, cell, fruitBeside(step, cell));
    case BlockType::CROSS: return executeCross(step, cell);
    case BlockType::CROSS_BOMB: return executeBombCross(step, cell);
    case BlockType::BOMB: return executeBomb(step, cell);
    default: break;
    }
}

} // namespace

void checkForSpecials(Step& step, bool bigJarsFill) {
    // By index, because the list grows.
    for (std::size_t i = 0; i < step.blocksToDrop.size(); ++i) {
        // A copy, because `fire` can grow the list while the cell is still needed.
        const Cell cell = step.blocksToDrop[i];
        fire(step, cell);
        if (step.grid.jars[cell] > 0 && !step.grid[cell].is(BlockType::STONE)) step.events.dmgJar(cell);
    }
    // These must follow the loop, or they would miss the neighbours of pieces that the blasts
    // added.
    checkForStones(step);
    checkForHives(step);
    if (bigJarsFill) checkForBigJars(step);
}

void executeLineHorizontal(Step& step, Cell cell) {
    slashRow(step, cell);
    hit(step, cell, SLASH_HORIZONTAL);
}

void executeLineVertical(Step& step, Cell cell) {
    slashColumn(step, cell);
    hit(step, cell, SLASH_VERTICAL);
}

void executeCross(Step& step, Cell cell) {
    slashRow(step, cell);
    slashColumn(step, cell);
    hit(step, cell, NORMAL);
}

void executeBombCross(Step& step, Cell cell) {
    slashRow(step, cell);
    slashColumn(step, cell);
    // The arms leave out the centre and the diagonals, so these are marked here.
    for (const Cell way : {Cell{-1, -1}, Cell{-1, 1}, Cell{1, 1}, Cell{1, -1}, Cell{0, 0}})
        hit(step, cell + way, BOMBED_NORMAL);
}

void executeColor(Step& step, Cell cell, Fruit fruit) {
    if (fruit == Fruit::RANDOM) fruit = step.pool.draw(step.random);
    step.events.specialFired(BlockType::COLOR);
    step.grid.forEachCell([&](Cell other) {
        if (step.grid[other].fruit == fruit) hit(step, other, SUCK_IN);
    });
    // `PieceMaker` gives a colour piece the NEUTRAL fruit, so the loop doesn't take it along with
    // a real fruit; it is marked here, after the others.
    hit(step, cell, SUCK_IN);
}

void executeBomb(Step& step, Cell cell, int radius) {
    step.events.specialFired(BlockType::BOMB);
    bombArea(step, cell, cell, radius, cell);
}

void executeDualBomb(Step& step, Cell first, Cell second, int radius) {
    bombArea(step, first, second, radius, std::nullopt);
}

} // namespace quimbo
