/*
 * Deals the loose pieces of a grid out again at random. shuffleGrid works on a copy: an Attempt
 * lifts the pieces into a queue, puts them one by one on shuffled free cells and reports how it
 * ended. A full arrangement without a move becomes the start of the next attempt, and the caller's
 * grid is written only on success.
 */
#include "rules/Shuffle.h"

#include "engine/Trace.h"
#include "rules/MoveSearch.h"
#include "rules/Runs.h"

#include <cmath>
#include <deque>
#include <utility>

namespace quimbo {
namespace {

constexpr int mostPlacements = 999;
constexpr int refusalsBeforeRestart = 21;

/// Enough to restart and then be offered every cell of the emptied board.
constexpr int mostRefusals = refusalsBeforeRestart + Constants::fruitsInRow * Constants::fruitsInCol;

/// A grid whose pieces remember where they stood when the shuffle began.
struct Arrangement {
    Grid grid;
    PerCell<Cell> origins;
};

class Attempt {
public:
    enum class Result { Placed, PieceFitsNowhere, OutOfPlacements };

    Attempt(const Arrangement& start, const FruitPool& pool) : board(start), pool_(pool) {}

    Result run(Random& random) {
        lift();
        shuffleVector(freeCells_, random);
        for (int placed = 0; !lifted_.empty(); ++placed) {
            // A restart puts placed pieces back in the queue, so the queue alone does not bound
            // this loop. The count runs on across restarts.
            if (placed == mostPlacements) return Result::OutOfPlacements;
            if (!placeFirst()) return Result::PieceFitsNowhere;
        }
        return Result::Placed;
    }

    Arrangement board;

private:
    struct Lifted {
        Piece piece;
        Cell origin;
    };

    // Runs at the start and again at a restart. The freed cells land at the back of freeCells_,
    // where placeFirst takes its next offer. The piece in hand is not on the board then, so it is
    // not queued twice.
    void lift() {
        for (const Cell cell : board.grid.cellsWhere([&](auto& piece) { return isShuffled(piece, pool_); })) {
            lifted_.push_back({std::exchange(board.grid[cell], {}), board.origins[cell]});
            freeCells_.push_back(cell);
        }
    }

    bool placeFirst() {
        const Lifted next = lifted_.front();
        lifted_.pop_front();
        for (int refusals = 1; refusals <= mostRefusals; ++refusals) {
            if (const Cell cell = freeCells_.back(); checkIfCanBeShuffled(board.grid, cell, next.piece)) {
                board.grid[cell] = next.piece;
                board.origins[cell] = next.origin;
                freeCells_.pop_back();
                return true;
            }
            // The refused cell goes to the front, so the other free cells are offered before it
            // comes round again.
            std::rotate(freeCells_.begin(), freeCells_.end() - 1, freeCells_.end());
            if (refusals == refusalsBeforeRestart) lift();
        }
        return false;
    }

    const FruitPool& pool_;
    std::deque<Lifted> lifted_;
    std::vector<Cell> freeCells_;
};

} // namespace

void shuffleVector(std::vector<Cell>& cells, Random& random) {
    // Rounds to an index from 0 to the last: with 3 cells and a draw of 0.8, 1.6 becomes 2. With
    // no cells the loop never calls it, so size() - 1 cannot wrap round.
    const auto anyIndex = [&] { return std::lround(random.next() * double(cells.size() - 1)); };
    for (std::size_t round = 0; round < cells.size(); ++round) {
        // Drawn before the erase, while the size is still full, so that a cell can also move to
        // the very end.
        const auto to = anyIndex();
        const auto from = cells.begin() + anyIndex();
        const Cell moved = *from;
        cells.erase(from);
        cells.insert(cells.begin() + to, moved);
    }
}

std::optional<PerCell<Cell>> shuffleGrid(Grid& grid, const FruitPool& pool, Random& random) {
    Arrangement current{grid, {}};
    grid.forEachCell([&](Cell cell) { current.origins[cell] = cell; });

    for (int shuffleRetries = 0; shuffleRetries < Constants::shuffleTries; ++shuffleRetries) {
        Attempt attempt(current, pool);
        const Attempt::Result result = attempt.run(random);
        if (result == Attempt::Result::PieceFitsNowhere) continue;
        if (result == Attempt::Result::OutOfPlacements) {
            trace("couldnt find availables moves");
            break;
        }
        // The origins travel with the pieces, so after several attempts they still name the cells
        // of the caller's grid.
        current = attempt.board;
        if (hasMove(current.grid, pool)) {
            grid = current.grid;
            return current.origins;
        }
    }
    return std::nullopt;
}

} // namespace quimbo
