/*
 * Picks a swap by trying each legal one on a copy of the grid and adding up what its first step
 * clears, hits and sinks. Progress towards the objective weighs most among the common gains, then
 * come the specials that are made, and half the worth of those spent is taken off. A small random
 * share separates equal swaps, so the seed and the board together decide the choice.
 */
#include "drive/Bot.h"

#include "board/Board.h"
#include "rules/Blasts.h"
#include "rules/MatchScan.h"

namespace quimbo {
namespace {

using enum BlockType;
using enum VictoryType;

// A cleared piece is worth 1.
constexpr double worthOfProgress = 7;
constexpr double worthOfBigJarHit = 12;
constexpr double worthOfHiveHit = 6;
constexpr double worthOfObstacleHit = 2;

// Counts in full for a special that a cleared piece turns into, and by half against one that is
// used up.
double worthOfSpecial(BlockType type) {
    switch (type) {
    case LINE_HORIZONTAL:
    case LINE_VERTICAL: return 5;
    case CROSS:
    case BOMB: return 8;
    case CROSS_BOMB:
    case COLOR: return 13;
    default: return 0;
    }
}

// Looking only right and down meets each pair of neighbours once, listed from its left or upper
// cell.
std::vector<Swap> legalSwaps(Grid grid) {
    std::vector<Swap> swaps;
    grid.forEachCell([&](Cell cell) {
        for (const Cell next : {cell + towards::right, cell + towards::down})
            if (grid.contains(next) && isAccepted(grid, {cell, next})) swaps.push_back({cell, next});
    });
    return swaps;
}

/// The first step of one move, played on a copy of the grid.
class LookAhead {
public:
    // Needs a current objective, which it dereferences at once. The board itself stays untouched,
    // as the step works on grid_.
    LookAhead(const Board& board, Swap swap, Random& guess)
        : goal_(*Objective::currentObjective), grid_(board.grid()), step_(grid_, board.fruitPool, guess) {
        // Measured around the swap alone, before anything is cleared. A mushroom that goes from
        // row 3 to row 4 adds 7, one that goes up a row costs 7, and two that change places cancel
        // out.
        const int depthBefore = mushroomDepth();
        swapPieces(step_, swap);
        worth_ = worthOfProgress * (mushroomDepth() - depthBefore);
        scanGrid(step_, swap);
        checkForSpecials(step_, goal_.type() == VICTORY_BIGJARS);
        for (const Cell cell : step_.blocksToDrop)
            worth_ += worthOfClearing(cell);
        for (const Cell cell : step_.damagedObjects)
            worth_ += worthOfHitting(cell);
    }

    double worth() const { return worth_; }

private:
    int mushroomDepth() const {
        int depth = 0;
        grid_.forEachCell([&](Cell cell) { depth += grid_[cell].is(MUSHROOM) ? cell.y : 0; });
        return depth;
    }

    // Clearing a cell lets the pieces over it sink, so each mushroom higher in the column counts
    // as one unit of progress.
    int mushroomsAbove(Cell cell) const {
        int count = 0;
        for (int y = 0; y < cell.y; ++y)
            count += int(grid_[{cell.x, y}].is(MUSHROOM));
        return count;
    }

    int progressOfClearing(Cell cell) const {
        switch (goal_.type()) {
        case VICTORY_JARS: return int(grid_.jars[cell] > 0);
        case VICTORY_FRUITS: return int(grid_[cell].fruit == goal_.fruit());
        case VICTORY_MUSHROOMS: return int(grid_[cell].is(MUSHROOM)) + mushroomsAbove(cell);
        default: return 0;
        }
    }

    double worthOfClearing(Cell cell) const {
        const Piece& piece = grid_[cell];
        const bool forBonus = Bonus::currentBonus && piece.fruit == Bonus::currentBonus->fruit();
        const double stir = 0.04 * cell.y; // A low match moves more of the board.
        // An ordinary piece in row 5 over a jar, in a jar level and without a bonus, is worth 1 +
        // 0.2 + 7 = 8.2. A BOMB that goes off takes 8 / 2 = 4 away.
        return 1 + stir + (forBonus ? 0.5 : 0) + worthOfProgress * progressOfClearing(cell) +
               worthOfSpecial(piece.whenDropped) - worthOfSpecial(piece.type) / 2 + piece.clock.value_or(0);
    }

    double worthOfHitting(Cell cell) const {
        const Piece& piece = grid_[cell];
        if (piece.isBigJar()) return worthOfBigJarHit;
        if (piece.isHive()) return piece.hitPoints < 0 ? 0 : worthOfHiveHit;
        return worthOfObstacleHit + worthOfProgress / 2 * progressOfClearing(cell);
    }

    const Objective& goal_;
    // Must stay declared before step_, which is constructed on it.
    Grid grid_;
    Step step_;
    double worth_ = 0;
};

} // namespace

std::optional<Swap> Bot::choose(const Board& board) {
    const std::vector<Swap> swaps = legalSwaps(board.grid());
    if (swaps.empty()) return std::nullopt;
    if (skill_ == Skill::AnyLegal) return random_.pick(swaps);

    std::vector<double> worths;
    worths.reserve(swaps.size());
    for (const Swap swap : swaps)
        worths.push_back(LookAhead(board, swap, random_).worth() + random_.between(0, 0.01));
    return swaps[std::size_t(std::ranges::max_element(worths) - worths.begin())];
}

} // namespace quimbo
