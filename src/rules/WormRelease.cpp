/*
 * Chooses random plain pieces and turns them into worm holders as long as a move remains. Each
 * candidate is frozen on trial and either given its chain or set free again, so the grid is
 * consistent between tries.
 */
#include "rules/WormRelease.h"

#include "engine/Trace.h"
#include "rules/MoveSearch.h"
#include "rules/Shuffle.h"

namespace quimbo {
namespace {

// Counts accepted and refused tries alike, so one call releases at most 11 worms, whatever the
// amount.
constexpr int mostTries = 11;

} // namespace

std::vector<Cell> releaseWorms(Grid& grid, const FruitPool& pool, Random& random, int amount) {
    std::vector<Cell> candidates = grid.cellsWhere(
        [](const Piece& piece) { return piece.is(BlockType::NOT_MARKED) && piece.isMoveable; });
    shuffleVector(candidates, random);

    std::vector<Cell> held;
    for (int tries = 1; std::ssize(held) < amount && !candidates.empty(); ++tries) {
        const Cell cell = candidates.front();
        candidates.erase(candidates.begin());
        // Must precede hasMove, which is to judge the grid as it would be with this piece held.
        grid[cell].isMoveable = false;
        if (hasMove(grid, pool)) {
            grid[cell].chain = 1;
            held.push_back(cell);
        } else {
            grid[cell].isMoveable = true;
            candidates.push_back(cell);
        }
        if (tries == mostTries) {
            trace("NIE SPAWNIMY WIECEJ ROBALI");
            break;
        }
    }
    return held;
}

} // namespace quimbo
