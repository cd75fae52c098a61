/*
 * Runs small boards written as text through the game screen and checks its layout, its clock and
 * limits, and what remains when a level ends or is left. play() sets up a board, swap() makes a
 * move, and the results are read from the scene, from Board and from static state. Where a test
 * needs to know how often a level has ended, countResults() puts a counter in place of the score
 * board. The last test goes through the driver's text commands instead.
 */
#include "screens/level/GameScreen.h"

#include "board/TimeClass.h"
#include "core/Game.h"
#include "drive/Commands.h"
#include "external/premium/PremiumManager.h"
#include "support/LevelTest.h"

namespace quimbo {
namespace {

class GameScreenTest : public LevelTest {
protected:
    /// Swapping (1, 2) with (2, 2) starts a cascade that never ends.
    static constexpr const char* endless = "fruits kiwi\nE E a\nE E a\n# a b";

    void countResults() {
        // The route holds this, so it may be called only while the fixture lives.
        Game::routes().createScoreBoard = [this] { ++results; };
    }

    int results = 0;
};

TEST_F(GameScreenTest, PortraitLayout) {
    options.game.size = {540, 960};
    play("stars 50 60 100\na a k a");
    // The second star's 60 of 100 puts its centre at 0.6 of the bar's width, 86 + 259.2; half of
    // the picture's 54.72 is taken off for its left edge.
    const std::pair<const char*, Rect> expected[]{
        {"hud_ekran_pionowo_dol_bg11", {0, 796, 540, 163}},
        {"hud_progress_bar_top", {86, 883, 432, 62.4}},
        {"hud_ramka1_empty", {18, 28.7, 154, 77}},
        {"bar_star2", {86 + 0.6 * 432 - 27.36, 868.8, 54.72, 54.72}},
    };
    for (const auto& [name, box] : expected) {
        const Rect found = boundsOf(name);
        for (const auto side : {&Rect::x, &Rect::y, &Rect::width, &Rect::height})
            EXPECT_NEAR(found.*side, box.*side, 0.01) << name;
    }
    EXPECT_NEAR(boundsOf("hud_ekran_pionowo_linia_podzialu").centre().x, 189.6, 0.01);
}

TEST_F(GameScreenTest, TheBarTakesTheColourOfTheStarReached) {
    play("stars 15 20000 30000\na a k a");
    swap({3, 0}, {2, 0});
    EXPECT_EQ(std::ranges::count(sounds(), "gwiazdka.wav"), 1);
    EXPECT_TRUE(shows("hud_progress_bar_bar1"));
    EXPECT_FALSE(shows("hud_progress_bar_bar0"));
}

TEST_F(GameScreenTest, AnAidSwellsTheLimitAndAnEarlyMoveStillShows) {
    play("limit 20 moves\nE E a\nE E a\n# a b");
    // play() has started the level without the aid, so it is started again with the flag set.
    PremiumManager::moveLimit = true;
    GameScreen::startGame(0);
    EXPECT_TRUE(shows("20") && shows("hud_ramka_premium"));
    game().wait(0.6);
    swap({1, 2}, {2, 2}, 2);
    // The level's 20 less the one move, plus the full aid: an early move must not cut the swelling
    // short.
    EXPECT_EQ(board().limitValue, 19 + PremiumManager::getLimit());
    EXPECT_TRUE(shows(std::to_string(board().limitValue)));
}

TEST_F(GameScreenTest, TimeRunsOutOnceAndOnlyOnAStillBoard) {
    play("limit 2 seconds\na a k a");
    countResults();
    game().wait(2.9);
    EXPECT_FALSE(board().ended());
    game().wait(5);
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(shows("butt_main_pause_OFF"));

    play(std::string("limit 1 seconds\ngoal jars 9\n") + endless);
    swap({1, 2}, {2, 2}, 5);
    // Five seconds pass on a limit of one, yet the count stops at -1 and the moving board holds
    // the end off.
    EXPECT_EQ(board().limitValue, -1);
    EXPECT_FALSE(board().ended());
}

TEST_F(GameScreenTest, GivingUpFreezesTheScoreAndTheMenu) {
    play(endless);
    countResults();
    swap({1, 2}, {2, 2});
    game().press("butt_main_pause_OFF");
    game().press("butt_main_exit_OFF");
    // The cascade never settles by itself, so points would go on being added if giving up didn't
    // freeze the score.
    const int score = board().score();
    press({"butt_play_continue_OFF", "butt_home_OFF", "butt_main_exit_OFF"});
    game().wait(5);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(board().score(), score);
    EXPECT_FALSE(board().listenersOn);
}

TEST_F(GameScreenTest, HomeLeavesNothingBehind) {
    std::vector<Driver::Stats> left;
    for (int visit = 0; visit < 2; ++visit) {
        play(endless);
        countResults();
        PremiumManager::moveLimit = true;
        swap({1, 2}, {2, 2});
        press({"butt_main_pause_OFF", "butt_home_OFF"});
        game().wait(5);
        left.push_back(game().stats());
    }
    // Some objects outlive a level, so the two visits are compared with each other and not with
    // zero.
    EXPECT_EQ(left[0].objects, left[1].objects);
    EXPECT_FALSE(Board::board || Objective::currentObjective || Bonus::currentBonus || TimeClass::time);
    EXPECT_FALSE(Game::levelActive || PremiumManager::moveLimit);
    EXPECT_EQ(results, 0);
}

TEST_F(GameScreenTest, ARestoreNeitherUnpausesNorFreezesTheClock) {
    const auto secondsPassing = [&] {
        // getTime() counts whole seconds, so a running clock gains 2 in the 2.5 s and a paused one
        // 0.
        const int before = TimeClass::time->getTime();
        game().wait(2.5);
        return TimeClass::time->getTime() - before;
    };
    play("a a k a");
    game().engine().loseContext();
    game().press("butt_main_pause_OFF");
    EXPECT_EQ(secondsPassing(), 0);
    game().engine().loseContext();
    EXPECT_EQ(secondsPassing(), 0);
    game().engine().loseContext();
    game().press("butt_play_continue_OFF");
    EXPECT_EQ(secondsPassing(), 2);
}

TEST_F(GameScreenTest, TheDriverStartsAnyLevelAndASettledOneIsCheapToDraw) {
    launch();
    for (const char* wrong : {"board", "swap 0 0 0 1", "level 150", "level 0 /no/such/file"})
        EXPECT_THAT(execute(game(), wrong), testing::HasSubstr("error")) << wrong;
    EXPECT_EQ(execute(game(), "level 57"), "{}");
    const PlayerData& save = Content::playerData();
    // Starting index 57 marks 0 to 56 as finished and leaves 58 entries; with 50 levels to an
    // island, 57 / 50 gives map 1.
    EXPECT_EQ(std::tuple(save.levelsFinished, save.levels.size(), save.currentMapId), std::tuple(57, 58U, 1));
    EXPECT_TRUE(save.levels[56].completed && !save.levels[57].completed);

    for (int moves = 0; moves < 8; ++moves) {
        makeAnyMove();
        game().wait(10);
    }
    EXPECT_LE(game().stats().drawCalls, 24U);
}

} // namespace
} // namespace quimbo
