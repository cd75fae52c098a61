/*
 * Decides whether a swap counts and, if so, carries it out and fires the special pieces in it.
 * swapPieces asks isAccepted first, then exchanges the pieces and lets fireSwapped choose between
 * a joint effect of two combining pieces and separate effects. Plain pieces fire nothing here;
 * their runs are only tested for.
 */
#include "rules/Swap.h"

#include "rules/Blasts.h"
#include "rules/Runs.h"

namespace quimbo {
namespace {

using enum BlockType;

void fireTwoLines(Step& step, Cell first, Cell second) {
    executeCross(step, first);
    executeCross(step, second);
    for (const Cell cell : {first, second}) {
        step.grid[cell].type = CROSS;
        step.events.becameCross(cell);
    }
}

void fireTwoColours(Step& step, Cell first, Cell second) {
    const Fruit fruit = step.pool.draw(step.random);
    // The second colour differs from the first, so the two pieces do not clear the same fruit.
    const Fruit other = step.pool.drawOtherThan(fruit, step.random);
    executeColor(step, first, fruit);
    executeColor(step, second, other);
}

void fireColourWith(Step& step, Cell colour, const Piece& partner) {
    const Fruit fruit = isRealFruit(partner.fruit) ? partner.fruit : step.pool.draw(step.random);
    // The conversion must come first, so that executeColor meets pieces that already carry the
    // partner's type.
    swapFruitsInto(step, fruit, partner.type);
    executeColor(step, colour, fruit);
}

void fireAlone(Step& step, Cell cell, const Piece& partner) {
    switch (step.grid[cell].type) {
    case COLOR:
        // Beside another kind of partner the colour piece does nothing here.
        if (partner.isPlainOrClock()) executeColor(step, cell, partner.fruit);
        break;
    case CROSS: return executeCross(step, cell);
    case CROSS_BOMB: return executeBombCross(step, cell);
    case BOMB: return executeBomb(step, cell);
    default: break;
    }
}

/// The cells are those in which the two pieces have arrived.
void fireSwapped(Step& step, Cell first, Cell second) {
    // Copies, since the first piece to fire may change the grid before the second needs to know
    // its partner.
    const Piece a = step.grid[first];
    const Piece b = step.grid[second];
    const auto combines = [](const Piece& piece) { return piece.isBetween(LINE_HORIZONTAL, CROSS_BOMB); };
    if (!combines(a) || !combines(b)) {
        fireAlone(step, first, b);
        fireAlone(step, second, a);
    } else if (a.isLine() && b.isLine()) {
        fireTwoLines(step, first, second);
    } else if (a.is(COLOR) && b.is(COLOR)) {
        // Two colour pieces must be caught before the tests for a single one below, which would
        // match them too.
        fireTwoColours(step, first, second);
    } else if (a.is(COLOR)) {
        fireColourWith(step, first, b);
    } else if (b.is(COLOR)) {
        fireColourWith(step, second, a);
    } else {
        executeDualBomb(step, first, second);
    }
}

} // namespace

bool isAccepted(Grid& grid, Swap swap) {
    Piece& a = grid[swap.first];
    Piece& b = grid[swap.second];
    if (!a.isMoveable || !b.isMoveable) return false;
    if (a.isLine() && b.isLine()) return true;
    const auto [lower, higher] = std::minmax({a.type, b.type});
    // Relies on the order of BlockType: a type from COLOR upwards makes the swap count without a
    // run. A mushroom with a colour piece is excepted and falls through to the test for runs.
    if (higher >= COLOR && !(lower == MUSHROOM && higher == COLOR)) return true;

    // The runs are looked for on the grid itself, so the exchange is undone before returning. Both
    // cells are tested, because either piece may complete a run in its new place.
    std::swap(a, b);
    const bool matches = runsThrough(grid, swap.first).shape() != NOT_MARKED ||
                         runsThrough(grid, swap.second).shape() != NOT_MARKED;
    std::swap(a, b);
    return matches;
}

bool swapPieces(Step& step, Swap swap) {
    if (!isAccepted(step.grid, swap)) return false;
    std::swap(step.grid[swap.first], step.grid[swap.second]);
    // The cells are crossed over because the pieces have changed places: the one taken first now
    // stands in swap.second.
    fireSwapped(step, swap.second, swap.first);
    return true;
}

void swapFruitsInto(Step& step, Fruit fruit, BlockType type) {
    step.grid.forEachCell([&](Cell cell) {
        Piece& piece = step.grid[cell];
        // A mushroom has the neutral fruit code, which an odd pool may hold too.
        if (!piece.isMoveable || piece.fruit != fruit || piece.is(MUSHROOM)) return;
        piece.type = type;
        step.events.fruitCharged(cell);
    });
}

} // namespace quimbo
