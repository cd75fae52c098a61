#pragma once

#include "rules/FruitPool.h"
#include "rules/Grid.h"

namespace quimbo {

/// What a step tells the pictures and sounds, at the moment that it happens.
class StepEvents {
public:
    virtual ~StepEvents() = default;

    virtual void pieceFades(Cell) {}
    virtual void specialFired(BlockType) {}
    virtual void dmgJar(Cell) {}
    virtual void becameCross(Cell) {}

    /// A colour piece has turned the fruit there into a special piece, which goes off unseen.
    virtual void fruitCharged(Cell) {}
};

/// The work lists of one cascade step on a grid. To try a move out, on a copy of the grid:
///
///     Step step(copy, pool, random);
///     if (swapPieces(step, move)) { scanGrid(step, move); checkForSpecials(step, false); }
///
/// and read the two lists.
class Step {
public:
    Step(Grid& onGrid, const FruitPool& fruits, Random& chance, StepEvents& listener = unheard())
        : grid(onGrid), pool(fruits), random(chance), events(listener) {}

    Grid& grid;
    const FruitPool& pool;
    Random& random;
    StepEvents& events;

    std::vector<Cell> blocksToDrop;   ///< The pieces to remove, each once, in the order of marking.
    std::vector<Cell> damagedObjects; ///< Worms, stones, upper hives and main jar quarters, each once.

    /// Marks a piece for removal, or queues the worm that holds it. Only the first mark counts. Holes,
    /// hives and big jars are never marked, and mushrooms only with `dropShrooms`.
    void markBlock(Cell cell, BlockType mark, DestroyKind kind = DestroyKind::NORMAL,
                   bool dropShrooms = false);
    void markBlocksInColFromTo(int column, int from, int to, BlockType mark);
    void markBlocksInRowFromTo(int row, int from, int to, BlockType mark);

    /// Lists a piece for removal without a fade. False when it was listed already.
    bool doom(Cell cell);
    void doomWithFade(Cell cell);

    void queueDamage(Cell cell);

    /// Gravity: the piece rises through the movable pieces above it, each of which falls by one cell and
    /// keeps its place in `blocksToDrop`. Gives the cell where it stops.
    Cell liftToTop(Cell cell);

private:
    static StepEvents& unheard();
};

} // namespace quimbo
