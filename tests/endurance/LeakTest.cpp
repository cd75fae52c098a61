#include "board/Board.h"
#include "content/Content.h"
#include "drive/Reports.h"
#include "endurance/EnduranceTest.h"

namespace quimbo {
namespace {

constexpr int levelCount = 3 * Constants::levelsOnMap;

class LeakTest : public EnduranceTest {
protected:
    /// Seven at a time, so that even a short run meets every island and kind of level.
    void forEachLevel(const std::function<void(int level, Random&)>& play) {
        for (int number = 0; number < amount("QUIMBO_LEVELS", 200, 60); ++number) {
            Round round(number);
            play(int(round.seed * 7 % levelCount), round.random);
        }
    }

    /// By the pause menu's two ways out in mid-cascade, or at the level's end.
    void playAndLeave(int level, Random& random) {
        player().enterLevel(level);
        player().playALittle(random, 3);
        const double way = random.next();
        while (way < 0.15 && !game().board().ended())
            player().playALittle(random, 1);
        if (way < 0.6 && player().pressAny({"butt_main_pause"}) && player().pressAny({"butt_main_exit"}))
            game().wait(1);
    }

    /// With full lives, as the recharge has a timer of its own.
    json statsInMenu() {
        player().goToMenu();
        game().engine().deactivate();
        game().skip(24 * 3600);
        game().engine().activate();
        game().wait(5);
        player().goToMenu();
        return statsReport(game());
    }

    /// Without a bonus goal, whose drawn number would make its text wider or narrower.
    json statsInFirstLevel() {
        LevelRecord first = Content::getBoard(0);
        first.bonusPool.emplace();
        game().level(0, first);
        game().wait(1);
        return statsReport(game());
    }
};

TEST_F(LeakTest, LevelsPlayedAndLeftLeaveNothingBehind) {
    writeSave(levelCount);
    launch();
    Round first(0);
    playAndLeave(0, first.random);
    const json afterFirst = statsInMenu();
    forEachLevel([&](int level, Random& random) { playAndLeave(level, random); });
    EXPECT_EQ(statsInMenu(), afterFirst);
}

TEST_F(LeakTest, NorDoLevelsThatTheDriverReplaces) {
    launch();
    const json inFirst = statsInFirstLevel();
    forEachLevel([&](int level, Random& random) {
        game().level(level);
        player().playALittle(random, 3);
    });
    EXPECT_EQ(statsInFirstLevel(), inFirst);
}

} // namespace
} // namespace quimbo
