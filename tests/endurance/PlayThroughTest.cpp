/*
 * Plays the campaign from the first level on, with one save that grows as a new player's would.
 * Before some levels lives are thrown away or time is let pass; then the marker is approached and
 * the bot plays until the level is won. Relaunches on the way must keep the wins. A failed
 * assertion only leaves its own helper, so the loops ask HasFailure as well.
 */
#include "board/Board.h"
#include "content/Content.h"
#include "drive/Autoplay.h"
#include "endurance/EnduranceTest.h"
#include "endurance/Sight.h"
#include "external/premium/PremiumManager.h"

#include <fmt/ranges.h>

namespace quimbo {
namespace {

constexpr int mostAttempts = 100;

int lives() {
    return PremiumManager::countOfType(PackageType::LIVE_TYPE);
}

bool isUp(const std::string& window) {
    return openWindows().contains(window);
}

/// Nothing here counts on how the bot fares: lives are thrown away on purpose, and a lost level is tried
/// again, with aids when the game offers them.
class PlayThroughTest : public EnduranceTest {
protected:
    void throwLivesAway(int level) {
        for (int left = lives(); left > 0; --left) {
            player().enterLevel(level);
            player().goToMenu();
        }
        ASSERT_EQ(lives(), 0);
        player().press("butt_play_game");
        EXPECT_TRUE(isUp("TimeToRechargeWindow"));
        ++met["out of lives"];
    }

    void comeBackAfter(double seconds) {
        const int won = Content::playerData().levelsFinished;
        game().engine().deactivate();
        game().skip(seconds);
        options.seed += 1;
        launch();
        EXPECT_EQ(Content::playerData().levelsFinished, won);
        ++met["relaunches"];
    }

    /// Every other closed gate is waited out; `enterLevel` pays for the rest.
    void approach(int level) {
        player().tapMarker(level);
        // The count goes up only when a gate is in the way. The first and third return here with
        // the window still open; the second and fourth go on to wait 60 days.
        if (!isUp("BuyPackageWindow") || ++met["closed gates"] % 2 == 1) return;
        comeBackAfter(60 * 24 * 3600);
        player().tapMarker(level);
        EXPECT_TRUE(isUp("QuestWindow"));
    }

    void retry() {
        const char* aid = game().board().limitType == LimitType::MOVES_LIMIT ? "bonus_move" : "bonus_time";
        // Other windows may lie over the score board, so buying or closing comes before its own
        // buttons. The aid is pressed only when none of the others can be.
        for (int steps = 0; isUp("FinishScoreBoard"); ++steps) {
            ASSERT_LT(steps, 20) << fmt::format("no retry from {}", openWindows());
            if (isUp("LostLiveWindow"))
                player().pressAny({"Close", "butt_ok"});
            else
                player().pressAny({"Buy", "Close", "butt_reload", aid});
        }
    }

    void win(int level) {
        player().enterLevel(level);
        for (int attempt = 1; attempt <= mostAttempts && !HasFailure(); ++attempt) {
            Round::stillAlive();
            ASSERT_EQ(game().board().id, Content::getBoard(level).id);
            autoplay(game());
            met["purchases"] += int(std::ranges::count(game().log().take(), "purchaseItem", &Event::call));
            // Levels count from 0: winning level 4 makes levelsFinished 5.
            if (Content::playerData().levelsFinished > level) return;
            ++met["losses"];
            retry();
        }
        // After an earlier failure this adds no second one. It fails only when all 100 attempts
        // were lost.
        EXPECT_TRUE(HasFailure()) << "it can't be won";
    }

    std::map<std::string, int> met;
};

TEST_F(PlayThroughTest, ANewPlayerWinsTheWholeCampaign) {
    const Round round(0);
    options.seed = round.seed;
    launch();
    const int levels = std::min(amount("QUIMBO_LEVELS", 150, 150), int(Content::boards().size()));
    for (int level = 0; level < levels && !HasFailure(); ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        if (level % 20 == 5) throwLivesAway(level);
        // Lives run out at levels 5, 25, 45, 65 and so on. At 5 and 45 the player waits for them
        // to come back; at 25 and 65 there are none left, and enterLevel has to buy some.
        if (level % 40 == 5) {
            comeBackAfter(PremiumManager::maxLives * PremiumManager::rechargeTime + 1);
            EXPECT_EQ(lives(), PremiumManager::maxLives);
        }
        approach(level);
        win(level);
    }
    player().goToMenu();
    comeBackAfter(0);
    player().goToMap();
    fmt::print("met {}, and won {} stars\n", met, Content::playerData().starTotal());
    EXPECT_EQ(readStored("save.json")["levelsFinished"], levels);
    // A part of the campaign may not meet enough gates. More than one means that both paying and
    // waiting had their turn.
    if (levels == std::ssize(Content::boards())) {
        EXPECT_GT(met["purchases"], 0);
        EXPECT_GT(met["closed gates"], 1);
    }
}

} // namespace
} // namespace quimbo
