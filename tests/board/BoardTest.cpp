/*
 * Plays small drawn levels and checks the moves, falls, scores, obstacles and endings that follow.
 * Each drawing gives optional settings first and then one token for each cell; cells are addressed
 * by column and then row, counted from 0 at the top left. A test swaps or taps, lets an exact
 * amount of game time pass and then looks at the grid, the score, the pictures shown or the
 * sounds. The waits matter because the board works in timed steps, and a look taken too early or
 * too late falls into another step.
 */
#include "board/TimeClass.h"
#include "rules/MoveSearch.h"
#include "rules/Runs.h"
#include "support/LevelTest.h"

#include <set>

namespace quimbo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class BoardTest : public LevelTest {
protected:
    // Goes from the cell to a point on the board and then to the stage, because taps and picture
    // bounds are given in stage coordinates.
    Point centreOf(Cell cell) { return board().stageTransform().apply(board().cellSize().centreOf(cell)); }
    void tap(Cell cell) { game().tap(centreOf(cell)); }
    // Counts pieces and not chain strength, so a piece with a chain of 2 is still one worm.
    int worms() {
        return int(board().grid().cellsWhere([](const Piece& piece) { return piece.chain > 0; }).size());
    }
};

TEST_F(BoardTest, TapsSelectAndSwapAndOnlyAMatchCostsAMove) {
    play("limit 9 moves\na a k a\nb p l x");
    tap({0, 0});
    tap({1, 1});
    tap({3, 1});
    // The second tap is not next to the first cell, so it moves the selection instead of swapping.
    // The third lands on the x, which can't be selected, and the frame stays at {1, 1}.
    EXPECT_TRUE(boundsOf("tiles_frame_on_tap").contains(centreOf({1, 1})));

    tap({2, 1});
    EXPECT_THAT(sounds(), Contains("zamiana_no.wav"));
    game().wait(0.2);
    EXPECT_TRUE(board().listenersOn);
    // Swapping the p with the l beside it makes no run, so the two go back and the p is at {1, 1}
    // again.
    EXPECT_EQ(at({1, 1}).fruit, Fruit::GRUSZKA);
    EXPECT_FALSE(shows("tiles_frame_on_tap"));

    // Column 4 lies outside the four columns, so this costs no move.
    swap({3, 0}, {4, 0}, 0);
    EXPECT_EQ(board().limitValue, 9);
    // The swipe runs on to column 0 but swaps only with the neighbour at {2, 0}: a a k a becomes a
    // a a k. The move is paid at once, while the 3 x 5 points arrive about 0.45 seconds after the
    // swap.
    swap({3, 0}, {0, 0}, 0.44);
    EXPECT_EQ(board().limitValue, 8);
    EXPECT_EQ(board().score(), 0);
    game().wait(0.01);
    EXPECT_EQ(board().score(), 15);
}

TEST_F(BoardTest, InLandscapeTheBoardTakesTheAreaBesideTheStripsButStaysClearOfThem) {
    // The area is W - 0.37 H wide and H high, and the square 0.9 of its smaller side: 648 at 1280 x 720.
    // At 1024 x 768 its 665 would reach into the strips, which leave 204 to 850 free, so the cells shrink
    // to what fits there when rounded up and drawn a pixel larger.
    struct Case {
        Size stage;
        int cells;
        Point corner;
        double cell;
    };
    // The cells are whole pixels wide, which gives boards of 9 x 72 = 648, 9 x 71 = 639 and 7 x 91
    // = 637. What is left of the free space is split evenly on both sides.
    const Case cases[]{
        {{1280, 720}, 9, {335.2, 36}, 72},
        {{1024, 768}, 9, {204.8 + (645.12 - 639) / 2, (768 - 639) / 2.0}, 71},
        {{1024, 768}, 7, {204.8 + (645.12 - 637) / 2, (768 - 637) / 2.0}, 91},
    };
    for (const auto& [stage, cells, corner, cell] : cases) {
        options.game.size = stage;
        launch();
        std::string drawing;
        // Draws a square board by ending the line after every `cells` squares.
        for (int square = 1; square <= cells * cells; ++square)
            drawing += square % cells == 0 ? ".\n" : ". ";
        play(drawing);
        const Rect drawn = board().stageBounds();
        EXPECT_NEAR(drawn.x, corner.x, 0.01) << cells;
        EXPECT_NEAR(drawn.y, corner.y, 0.01) << cells;
        EXPECT_EQ(board().cellSize().bWidth, cell) << cells;
        EXPECT_LE(boundsOf("hud_ekran_poziomo_lewo_bg").right(), drawn.x);
        EXPECT_LE(drawn.right(), boundsOf("hud_ekran_poziomo_prawo_bg").x);
    }
}

TEST_F(BoardTest, PiecesFallWithinTheirSegmentAndAFourLeavesALine) {
    play("fruits apple kiwi blueberry pear\nl . . .\nE . k .\nE b a .\nu k p b\na a b a\nk b a k");
    // The swap makes a a a a in row 4, and the line piece stays where the moved a landed. In
    // column 0 the E cells in rows 1 and 2 hold the l above them in place, while the u below drops
    // from row 3 to row 4.
    swap({2, 5}, {2, 4}, 0.7);
    EXPECT_EQ(at({0, 0}).fruit, Fruit::CYTRYNA);
    EXPECT_EQ(at({0, 4}).fruit, Fruit::SLIWKA);
    EXPECT_EQ(at({1, 3}).fruit, Fruit::JAGODA);
    EXPECT_EQ(at({2, 4}).type, BlockType::LINE_HORIZONTAL);
    EXPECT_EQ(at({2, 4}).fruit, Fruit::JABLKO);
}

TEST_F(BoardTest, EachObstacleTakesOneHitAndPaysForIt) {
    play("goal jars all\n"
         "X  p  x  H\n"
         "a2 aW k1 H\n"
         "k1 b  a  l");
    // Brings the a up to complete the middle row. The chained piece at {1, 1} only loses one link
    // and stays, so two fruits are paid and not three.
    swap({2, 2}, {2, 1});
    EXPECT_EQ(at({0, 0}).hitPoints, 1);
    EXPECT_TRUE(at({2, 0}).isPlain());
    EXPECT_EQ(at({1, 1}).chain, 1);
    EXPECT_EQ(at({3, 0}).hitPoints, 1);
    EXPECT_EQ(board().victory->delta(), 2);
    // Adds up to 30 + 30 + 10 + 25 + 10 = 105, which is also the number looked for among the
    // pictures.
    const int jars = 10 + 20, stones = 10 + 20, worm = 10, hive = 25, fruits = 2 * 5;
    EXPECT_EQ(board().score(), jars + stones + worm + hive + fruits);
    for (const char* picture : {"plaster2", "robal2", "robal_odlot", "gniazdo_os2_1x2_bottom", "105"})
        EXPECT_TRUE(shows(picture)) << picture;
}

TEST_F(BoardTest, ABigJarFillsInFourStepsAndLeavesInTheFifth) {
    // With one fruit in the pool, the refills match in every step.
    play("goal bigjars 2\nfruits kiwi\nJ J a\nJ J a\n# a b");
    // The swap stands three a's beside the jar. Steps follow each other every 0.65 seconds, so
    // this waits three steps beyond the first.
    swap({1, 2}, {2, 2}, 0.2 + 3 * 0.65);
    EXPECT_TRUE(shows("sloik2x2_4d"));
    game().wait(0.6);
    EXPECT_TRUE(shows("big_jar_complete"));
    EXPECT_EQ(board().victory->delta(), 1);
    game().wait(0.3);
    EXPECT_TRUE(at({0, 0}).isPlain());
}

TEST_F(BoardTest, TheTenthPieceCountsTwiceAndTheScoreStopsAtTheLargestInteger) {
    const char* drawing = "a k b p l\nk b p l a\nb + a k b\nl a k b p\nk b p l a\nb p l a k";
    play(drawing);
    swap({1, 2}, {2, 2});
    // Eleven pieces go: nine pay 5 each and the last two 20 each, 85 in all.
    EXPECT_EQ(board().score(), 9 * 5 + 2 * 20);

    play(drawing);
    // Three pieces at this price already exceed the largest int, 2147483647, so the sum has to
    // stop there and not wrap around.
    Content::scoring().standard = 1'000'000'000;
    swap({1, 2}, {2, 2});
    EXPECT_EQ(board().score(), std::numeric_limits<int>::max());
}

TEST_F(BoardTest, ACascadeIsScoredByItsStepsAndPiecesAndEachMoveLeftByAllThreeMultipliers) {
    // Each step takes a row of three and lets the next one fall into place. The coconut refills come in
    // under holes at three heights, so they never line up. By step: 3 x 5 twice (combo 1), 3 x 5 x 2
    // (combo 2 from the third step), then 3 x 5 x 2 x 2 (the 10th to 12th pieces count twice), which
    // reaches the goal and the third star at 120. The three moves left then pay 60 x 2 x 2 x 5 each, the
    // count and combo kept and the end of level's 5 added: 120 + 3 x 1200 = 3720.
    play("limit 4 moves\ngoal points 100\nstars 10 60 120\nfruits coconut\n"
         "l # # s # # n # #\n"
         "u s # c u # s c #\n"
         "c n s u n c l u n\n"
         "n l k s b s p n s\n"
         "a a c k k b b p p\n"
         "c u a l c n c l c");
    swap({2, 4}, {2, 5});
    std::vector<int> scores{board().score()};
    for (int step = 2; step <= 4; ++step) {
        game().wait(0.65);
        scores.push_back(board().score());
    }
    EXPECT_EQ(scores, (std::vector{15, 30, 60, 120}));
    playToTheEnd();
    EXPECT_EQ(board().score(), 3720);
    // One sound for each move left: the limit is 4 and the swap used one.
    EXPECT_EQ(std::ranges::count(sounds(), "licznik.wav"), 3);
}

TEST_F(BoardTest, TheBonusGoalRewardsOnAPieceThatStays) {
    play("fruits apple\nbonus bomb 2 2\na a k a\nb p l u");
    swap({3, 0}, {2, 0});
    EXPECT_THAT(sounds(), Contains("bonus.wav"));
    EXPECT_EQ(at({0, 0}).type, BlockType::BOMB) << "the first refill is the only candidate";

    play("fruits apple\nbonus bomb 1 1\na- a k a\nb p l u");
    // Only apples come in, so further runs would keep adding points. The score is read at 0.45
    // seconds, when just the first step has been paid.
    swap({3, 0}, {2, 0}, 0.45);
    EXPECT_EQ(board().score(), 10 + 3 * 5) << "no listed piece was made a bomb";
}

TEST_F(BoardTest, MovesLeftArePaidOutPastTheThirdStarAndFiredBeforeIt) {
    const std::string cells = "\nlimit 8 moves\ngoal points 5\nE E a\nE E a\n# a b";
    // A fixed seed makes the refills the same on every run.
    options.seed = 3;
    play("stars 1 2 3" + cells);
    swap({1, 2}, {2, 2}, 0);
    playToTheEnd();
    EXPECT_EQ(std::ranges::count(sounds(), "licznik.wav"), 7);
    // The first match pays 15, and each of the 7 moves left at least 300. The rest depends on the
    // refills, hence a lower bound.
    EXPECT_GE(board().score(), 15 + 7 * 300);

    play(cells);
    swap({1, 2}, {2, 2}, 0);
    std::set<int> limits;
    // Looks every quarter of a second and keeps each limit once. Without the low stars the moves
    // left are taken three at a time, from 7 to 4 to 1, and then the last one.
    for (; !board().ended(); game().wait(0.25))
        limits.insert(board().limitValue);
    EXPECT_EQ(limits, (std::set{7, 4, 1, 0}));
}

TEST_F(BoardTest, TheWeakestMovePulsesEveryFiveSeconds) {
    play("a a k a\nx x x x\n* b x x");
    // The two looks come five seconds apart and must find the same piece at the same point of its
    // pulse.
    for (const double wait : {4.5, 5.0}) {
        game().wait(wait);
        EXPECT_NEAR(board().blockAt({3, 0}).scaleX, 1.25, 0.01);
        EXPECT_EQ(board().blockAt({0, 2}).scaleX, 1);
    }
}

TEST_F(BoardTest, ABoardWithoutAMoveIsShuffledOrElseEnds) {
    play("a a k k\nb b p p\na a k k\nb b p p");
    game().wait(30);
    // The clock still reads 4 after 30 seconds, so it stands while the message waits to be
    // pressed.
    EXPECT_EQ(TimeClass::time->getTime(), 4);
    game().press("okno_info_bg");
    game().wait(1);
    Grid grid = board().grid();
    EXPECT_TRUE(board().listenersOn && hasMove(grid, board().fruitPool));
    // After the shuffle no run may lie ready, and each picture must match the fruit in the grid,
    // as the two are kept separately.
    grid.forEachCell([&](Cell cell) {
        EXPECT_EQ(runsThrough(grid, cell).shape(), BlockType::NOT_MARKED);
        EXPECT_EQ(board().blockAt(cell).children().front()->describe()->content, fruitName(grid[cell].fruit));
    });

    // Three different fruits in one row can't be arranged into a run, so the level ends and the
    // pieces stay where they were.
    play("a k b");
    game().wait(4);
    game().press("okno_info_bg");
    EXPECT_TRUE(board().ended());
    EXPECT_EQ(at({1, 0}).fruit, Fruit::KIWI);
}

TEST_F(BoardTest, HivesReleaseWormsButSpareTheLastMove) {
    play("H . . . . .\nH . . . . .\n. . . . . .\n* . . . . *\n. . . . . .");
    game().wait(14.9);
    EXPECT_EQ(worms(), 0);
    game().wait(0.1);
    EXPECT_EQ(worms(), 3);
    game().press("butt_main_pause_OFF");
    EXPECT_TRUE(shows("okno_bg"));
    EXPECT_EQ(game().scene().back().content, "osa_w_ataku1_500x400");

    play("E x x x\nE a k a\nx x a x");
    // The one move swaps the k with the a below it. Those two must stay free, while the a's on
    // either side can carry a chain and still match, so only two of the three worms find a place.
    board().spawnChains(3);
    EXPECT_EQ(worms(), 2);
    EXPECT_FALSE(shows("osa_w_ataku1_500x400"));

    play("E a x\nE * x\nx k x");
    tap({1, 0});
    board().spawnChains(1);
    // The worm may land on the selected piece or elsewhere. Either is accepted, as long as the
    // frame is there exactly when the piece can still be moved.
    EXPECT_EQ(shows("tiles_frame_on_tap"), at({1, 0}).isMoveable);
}

TEST_F(BoardTest, TheLevelCanBeChangedFromOutside) {
    play("limit 30 seconds\na k a x\nx a x x");
    traces();
    Bonus::setBonusPool();
    Bonus::setFruitPool({Fruit::KOKOS});
    EXPECT_THAT(traces(), testing::ElementsAre("We already have Bonus Pool", "We already have Fruit Pool"));
    board().setScore(100);
    board().changeType({0, 0}, BlockType::TIME_BONUS);
    // Read before the swap clears the piece, because the limit is expected to grow by this amount.
    const int seconds = at({0, 0}).clock.value_or(0);
    EXPECT_TRUE(shows("timer" + std::to_string(seconds)));

    // Without its listener the piece ignores the swap and the board stays at rest. The same swap
    // works once the listener is back.
    board().blockAt({1, 1}).removeListener();
    swap({1, 1}, {1, 0}, 0);
    EXPECT_TRUE(board().settled());
    board().blockAt({1, 1}).addListener();
    swap({1, 1}, {1, 0});
    EXPECT_EQ(board().limitValue, 30 + seconds);
    EXPECT_EQ(board().score(), 100 + 10 + 2 * 5 + 3 * 20); // A clock, two fruits and three stones.
}

TEST_F(BoardTest, FaultyLevelsAreRepairedOrPutUpWith) {
    LevelRecord level = levelOf("a a a\n. . .\n. . .");
    // The data is indexed by column and then row. An upper half in the bottom row has no room for
    // its lower half, a lower half at [1][1] has no upper half above it, and the main part of a
    // jar stands in the last corner. All must end up as plain pieces.
    level.data[0][2].type = BlockType::HIVE_UPPER;
    level.data[1][1].type = BlockType::HIVE_LOWER;
    level.data[2][2].type = BlockType::JAR_MAIN;
    level.firstStar = level.secondStar = level.thirdStar = 0;
    play(level);
    EXPECT_THAT(traces(), IsSupersetOf({"Error in JSON - 3 same fruits along each other near 2, 0",
                                        "HIVE_UPPER NA DOLNEJ KRAWEDZI", "Brak HIVE_UPPER"}));
    EXPECT_TRUE(board().grid().cellsWhere([](const Piece& piece) { return !piece.isPlain(); }).empty());
    playToTheEnd();

    // Nothing is expected after the swap: the test is that three seconds of play with such a fruit
    // code in the pool neither throw nor crash.
    for (const int code : {-3, 0, 11, std::numeric_limits<int>::max()}) {
        level = levelOf("limit 3 moves\n@ + . .\n. . . .\n. m . .");
        level.fruitPool = {Fruit(code)};
        play(level);
        swap({0, 0}, {1, 0}, 3);
    }
}

} // namespace
} // namespace quimbo
