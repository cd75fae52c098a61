/*
 * Lets the bots play the real game through the driver. One test wins the whole list of levels and
 * scans the game's traces for complaints, one checks a single choice on a drawn board, and one
 * checks when autoplay refuses to start.
 */
#include "drive/Autoplay.h"
#include "levels/Trials.h"
#include "support/LevelTest.h"

namespace quimbo {

using BotTest = LevelTest;

TEST_F(BotTest, EveryLevelLoadsCleanlyAndIsWon) {
    options.fps = 4;
    launch();
    const auto complaint = testing::ContainsRegex("JSON|Error|rong|problem|Brak|KRAWEDZI|No picture|couldnt");
    for (int level = 0; level < Constants::liczba_jsonow; ++level) {
        Trial trial{.level = level};
        // Tries further seeds until a win, up to seed 30. The call is qualified because the
        // fixture's own play would hide it.
        while (trial.stars == 0 && ++trial.seed <= 30)
            quimbo::play(game(), trial);
        EXPECT_GT(trial.stars, 0) << "level " << level + 1;
        EXPECT_THAT(traces(), testing::Not(testing::Contains(complaint))) << "level " << level + 1;
    }
}

TEST_F(BotTest, TheSkilledBotTakesTheMatchThatServesTheObjective) {
    // Each row of fruit offers one match, made by moving cell 3 onto cell 2. The holes between
    // keep the rows apart, so only the goal decides.
    const std::string drawing = R"(
        aa aa kk aa ## ## ##
        ## ## ## ## ## ## ##
        bb bb ll bb ## ## ##)";
    for (const auto& [fruit, row] : {std::pair{"apple", 0}, {"blueberry", 2}}) {
        play(std::string("goal fruit ") + fruit + " 9" + drawing);
        const Swap swap = Bot(Skill::Skilled, 1).choose(board()).value_or(Swap{});
        EXPECT_TRUE(swap.touches({3, row})) << fruit;
    }
}

TEST_F(BotTest, AutoplayGetsPastThePauseMenuToTheResultButNeedsALevelInTheForeground) {
    EXPECT_THROW(autoplay(launch()), DriverError);
    game().level(0);
    game().engine().deactivate();
    EXPECT_THROW(autoplay(game()), DriverError);
    game().engine().activate();
    press({"butt_main_pause_OFF"});
    autoplay(game());
    EXPECT_TRUE(shows("butt_reload_OFF"));
}

} // namespace quimbo
