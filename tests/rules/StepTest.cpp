/*
 * Tests the rules of one step on small boards drawn as text. A Trial loads the drawing, a test
 * runs a scan, swap or blast on its step, and outcome() then draws what became of each cell, so a
 * case is a pair of drawings. The move search needs only the grid and the pool, and is compared by
 * the values of its moves.
 */
#include "rules/Blasts.h"
#include "rules/MatchScan.h"
#include "rules/MoveSearch.h"
#include "support/LevelTest.h"

namespace quimbo {
namespace {

using testing::ElementsAre;

/// A drawing as it stands, runs and all. Its unnamed fruits all differ, so they match nothing.
struct Trial {
    // Each unnamed fruit gets a number of its own from 100 upwards, so no two are alike.
    explicit Trial(std::string_view drawing) {
        const LevelRecord level = levelOf(drawing);
        PieceMaker maker(pool, random);
        grid = Grid(level.dimensionX, level.dimensionY);
        grid.forEachCell([&, stranger = 100](Cell cell) mutable {
            LevelCell source = level.data[std::size_t(cell.x)][std::size_t(cell.y)];
            if (source.fruit == Fruit::RANDOM) source.fruit = Fruit(stranger++);
            grid[cell] = maker.load(source, cell, 0);
        });
    }

    /// Rows parted by slashes: x goes, a digit goes and leaves that special piece, ! is hit.
    std::string outcome() {
        // Sets off the special pieces that are already doomed, so this call changes the board and
        // belongs after the scan or swap under test.
        checkForSpecials(step, true);
        std::string text;
        for (int y = 0; y < grid.dimsY; ++y) {
            if (y > 0) text += '/';
            for (int x = 0; x < grid.dimsX; ++x) {
                const Piece& piece = grid[{x, y}];
                const int leaves = int(piece.whenDropped);
                const bool hit = std::ranges::count(step.damagedObjects, Cell{x, y}) > 0;
                // A doomed cell shows as x or a digit even if it is also listed as hit.
                text += piece.doomed ? (leaves > 1 ? char('0' + leaves) : 'x') : hit ? '!' : '.';
            }
        }
        return text;
    }

    FruitPool pool{{Fruit::KIWI}};
    Random random{1};
    // Declared before the step, which is built over it: members are initialised in this order. The
    // constructor's body then fills the same grid.
    Grid grid;
    Step step{grid, pool, random};
};

TEST(Scan, ShapesEarnTheirSpecialPieces) {
    // Four in a row leave a 4 and four in a column a 5. Two runs of three that meet leave a 7
    // where they cross, or an 8 if one of them has five. A large piece, such as the four J's, is
    // listed as hit at its top-left cell alone.
    const std::pair<const char*, const char*> cases[]{
        {"a a a .", "xxx."},
        {"a a a a", "x4xx"},
        {"a\na\na\na", "x/5/x/x"},
        {"a a a a a a", "xx6xxx"},
        {"a . .\na . .\na a a", "x../x../7xx"},
        {"a a a a a\n. . a . .\n. . a . .", "xx8xx/..x../..x.."},
        {"a a a a a\na . . . .\na . . . .", "8xxxx/x..../x...."},
        {". . a . .\na a a a a\n. . a . .\n. . a . .", "..x../xx8xx/..x../..x.."},
        {"a aw a\nX . m", "x!x/!.x"},
        {"m .\n# .", "../.."},
        {"H a J J\nH a J J\n. a . .", "!x!./.x../.x.."},
    };
    for (const auto& [drawing, expected] : cases) {
        Trial trial(drawing);
        scanGrid(trial.step);
        EXPECT_EQ(trial.outcome(), expected) << drawing;
    }
}

TEST(Swap, SetsOffSpecialPiecesAndTheirCombinations) {
    struct Case {
        const char* drawing;
        Swap swap;
        const char* expected;
    };
    // The expected drawing shows the board after the swap. The * lands on (1, 0) and clears the
    // cells around it except the #. The % lands on (1, 1) and clears all within two steps, counted
    // along rows and columns. Two @ take the k but leave the unnamed fruit, which is not in the
    // pool.
    const Case cases[]{
        {"a a . a\n. . a .", {{2, 1}, {2, 0}}, "xx4x/...."},
        {". X . + . m .w . #\n. . . . . . . . .", {{3, 0}, {4, 0}}, ".!xxx.!x./....x...."},
        {"* . X .\n. # . .\n. . . .", {{0, 0}, {1, 0}}, "xxx./x.x./...."},
        {". . . .\n% . . .\n. . . .\n. . . .", {{0, 1}, {1, 1}}, "xxx./xxxx/xxx./.x.."},
        {". . . .\n. a- k- .\n. . . .", {{1, 1}, {2, 1}}, ".xx./xxxx/.xx."},
        {". . a .\n. . a .\na a k- a-", {{3, 2}, {2, 2}}, "..xx/..xx/xxxx"},
        {". . . . .\n. a- + . .\n. . . . .\n. . . . .", {{1, 1}, {2, 1}}, "xxxx./xxxxx/xxxx./.x..."},
        {"@ a . a\n. . a .", {{0, 0}, {1, 0}}, "xx.x/..x."},
        {"@ k| . .\n. . . k\n. . . .", {{0, 0}, {1, 0}}, "xx.x/x..x/x..x"},
        {"@ @ . k", {{0, 0}, {1, 0}}, "xx.x"},
    };
    for (const auto& [drawing, swap, expected] : cases) {
        Trial trial(drawing);
        ASSERT_TRUE(swapPieces(trial.step, swap)) << drawing;
        // Given the swap, the scan leaves the special piece at the swapped cell: the first case
        // gives xx4x, where a plain scan of four gives x4xx.
        scanGrid(trial.step, swap);
        EXPECT_EQ(trial.outcome(), expected) << drawing;
    }
}

TEST(Swap, ARefusedOneSetsNothingOff) {
    for (const char* drawing : {"a k", "a- k", "@ m", "* aw", "+ X"}) {
        Trial trial(drawing);
        const Fruit first = trial.grid[{0, 0}].fruit;
        EXPECT_FALSE(swapPieces(trial.step, {{0, 0}, {1, 0}})) << drawing;
        EXPECT_EQ(trial.outcome(), "..");
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_EQ((trial.grid[{0, 0}].fruit), first);
    }
}

TEST(Step, ALineMarksOutwardsAndListedPiecesFallWithTheRest) {
    Trial trial("x\n.\n.\na|\n.");
    executeLineVertical(trial.step, {0, 3});
    // Marks upwards from the line piece, then downwards, and the piece itself last. The x at the
    // top is not marked.
    EXPECT_THAT(trial.step.blocksToDrop, ElementsAre(Cell{0, 2}, Cell{0, 1}, Cell{0, 4}, Cell{0, 3}));
    // The piece rises past the listed cell above it and stops below the unlisted x. The two
    // entries trade places, so the list still follows its pieces.
    EXPECT_EQ(trial.step.liftToTop({0, 2}), (Cell{0, 1}));
    EXPECT_THAT(trial.step.blocksToDrop, ElementsAre(Cell{0, 1}, Cell{0, 2}, Cell{0, 4}, Cell{0, 3}));
}

TEST(MoveSearch, ValuesEachMoveFromBothSides) {
    // Each swap is found from both of its cells, hence the pairs of equal values. In the last two
    // cases the swap that would complete the three needs m or aw to move, so nothing is found.
    const std::pair<const char*, std::vector<double>> cases[]{
        {"a a . a", {1, 1}}, {"a a . a-", {5, 5}}, {"* .", {9, 9}},
        {"@ . .", {3, 3}},   {"a a m a", {}},      {"a a . aw", {}},
    };
    for (const auto& [drawing, expected] : cases) {
        Trial trial(drawing);
        std::vector<double> values;
        for (const Move& move : findAllAvailableMoves(trial.grid, trial.pool))
            values.push_back(move.value());
        EXPECT_EQ(values, expected) << drawing;
    }
}

} // namespace
} // namespace quimbo
