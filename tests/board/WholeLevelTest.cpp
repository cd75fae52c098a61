/*
 * Plays levels from text and checks the state in which they end. crowded() builds one busy board
 * around a given goal and limit, and play() starts it. A size or frame rate that changes within a
 * test is followed by launch(). Three tests leave the moves to playToTheEnd(), while the last
 * makes its own random touches and looks at the grid between them.
 */
#include "drive/Reports.h"
#include "support/LevelTest.h"

namespace quimbo {
namespace {

using WholeLevelTest = LevelTest;

// The board is 9 cells wide and has 8 rows with the hives, 6 without. RandomTouches draws its
// cells from 9 by 8, so it needs the hives.
std::string crowded(const std::string& goal, const std::string& limit, bool hives = true) {
    return "goal " + goal + "\nlimit " + limit +
           "\nstars 100 2000 9000\nbonus clock 2 4 row 3 5 bomb 3 5 colour 4 6\n" +
           (hives ? "H  .. E  .. z  .. .. .. ##\nH  .. E  .. z  .. m  .. ..\n" : "") +
           ".1 .2 .. @  .. .W .. J  J\n"
           ".. .- .. .. +  .. .. J  J\n"
           "x  .. .w .. .. *  .. .. ..\n"
           ".. .. .. X  .2 .. .| .. %\n"
           "J  J  .. .. .1 .. .. ## ..\n"
           "J  J  .. .-w .. .. m .. .1";
}

const char* const goals[]{"jars all", "points 900", "mushrooms 2", "fruit any 12", "bigjars 1"};

TEST_F(WholeLevelTest, EveryGoalAndLimitPlaysToItsEndEitherWayUp) {
    options.fps = 4;
    for (const Size size : {Size{720, 1280}, Size{1280, 720}}) {
        options.game.size = size;
        launch();
        for (const char* goal : goals)
            for (const char* limit : {"12 moves", "20 seconds"}) {
                SCOPED_TRACE(std::string(goal) + ", " + limit);
                play(crowded(goal, limit));
                playToTheEnd();
                EXPECT_GT(board().score(), 0);
                EXPECT_LE(board().limitValue, 0);
            }
    }
}

TEST_F(WholeLevelTest, ACascadeThatWouldNeverStopStillEndsAWonLevel) {
    options.fps = 4;
    // With apple as the only fruit listed, refills can go on matching one another, so the level
    // must end by its goal, which a single point meets.
    play("goal points 1\nfruits apple\na a k a\nb p l u");
    playToTheEnd();
    EXPECT_TRUE(board().victory->completed());
}

TEST_F(WholeLevelTest, TheFrameRateChangesNothing) {
    std::vector<json> outcomes;
    for (const int fps : {20, 60, 144}) {
        options.fps = fps;
        launch();
        play(crowded("points 5000", "10 moves", false));
        playToTheEnd();
        outcomes.push_back(boardReport(game()));
    }
    // The first outcome equals itself, so the real comparisons are 60 and 144 frames a second
    // against 20.
    EXPECT_THAT(outcomes, testing::Each(outcomes.front()));
}

TEST_F(WholeLevelTest, RandomTouchesKeepEveryBlockInItsCell) {
    options.fps = 10;
    Random random(7);
    const auto anyCell = [&] { return Cell{int(random.index(9)), int(random.index(8))}; };
    const char* const buttons[]{"butt_play_continue_OFF", "butt_play_continue_OFF", "butt_home_OFF",
                                "butt_main_exit_OFF"};
    for (int round = 0; round < 40; ++round) {
        play(crowded(goals[round % 5], round % 2 ? "25 moves" : "40 seconds"));
        for (int turn = 0; turn < 150 && Board::board && !board().ended(); ++turn) {
            // Blocks are checked only when the board is settled. A failed ASSERT leaves just the
            // lambda, so the remaining cells and turns still run.
            if (board().settled())
                board().grid().forEachCell([&](Cell cell) {
                    const Block& block = board().blockAt(cell);
                    ASSERT_TRUE(block.parent() == &board() && block.cell() == cell && !at(cell).doomed);
                    ASSERT_EQ(block.chain != nullptr, at(cell).chain > 0);
                });
            random.next() < 0.5 ? makeAnyMove() : game().swap(anyCell(), anyCell());
            game().wait(random.between(0, 0.7));
            // About one turn in fifty gets past this line, or some three pauses in 150 turns.
            if (random.next() > 0.02 || !shows("butt_main_pause_OFF")) continue;
            game().press("butt_main_pause_OFF");
            game().wait(random.between(0, 0.4));
            if (shows("butt_home_OFF")) game().press(buttons[random.index(4)]);
        }
        game().wait(random.between(0, 1));
    }
}

} // namespace
} // namespace quimbo
