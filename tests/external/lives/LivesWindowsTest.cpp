/*
 * Opens the life windows and the star bar over a running game and checks their texts while the
 * clock moves, in play or in the background. The last test works without a window of the game's
 * own: it gives a LifeClaim its callbacks directly and notes which of them run. Counts are written
 * before each launch, since the windows show what the game has loaded by then.
 */
#include "core/Game.h"
#include "external/lives/LifeClaim.h"
#include "external/lives/LostLiveWindow.h"
#include "external/lives/TimeToRechargeWindow.h"
#include "external/premium/StarsBar.h"
#include "support/EconomyTest.h"

namespace quimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LivesWindows : public EconomyTest {};

TEST_F(LivesWindows, TheCountdownClosesItselfInItsLastSecondButNotPastTheEnd) {
    writeCounts({});
    launch();
    Game::game->add<TimeToRechargeWindow>(false);
    // The text is still 00:00 until the window has had an update, which passTime(0) brings about
    // without moving the clock.
    EXPECT_TRUE(shows("00:00"));
    passTime(0);
    EXPECT_TRUE(shows("24:59"));
    passTime(1440);
    EXPECT_TRUE(shows("00:59"));
    // From 00:59 this jump leaps over the last second, and the window stays open at 00:00. It
    // closes only when an update falls within the last second of a period, as the final step
    // shows.
    passTime(62);
    EXPECT_TRUE(shows("00:00"));
    passTime(1498.5);
    EXPECT_TRUE(shows("00:01"));
    passTime(1);
    EXPECT_FALSE(shows("Next life in: "));
}

TEST_F(LivesWindows, ComingBackClosesTheCountdownsOnlyWhenTheLivesAreFull) {
    writeCounts({{"live 01", 3}});
    launch();
    Game::game->add<TimeToRechargeWindow>(false);
    Game::game->add<TimeToRechargeWindow>(false);
    // The first 1600 seconds bring 3 lives to 4, so both windows stay. The second stay brings the
    // fifth life, and both close.
    for (const int stillOpen : {2, 0}) {
        game().engine().deactivate();
        game().wait(1600);
        game().engine().activate();
        EXPECT_EQ(countOf("Next life in: "), stillOpen);
    }
}

TEST_F(LivesWindows, TheStarBarFollowsTheRechargeAlsoAcrossTheBackground) {
    writeCounts({{"live 01", 1}, {"live 02", 10}});
    launch();
    StarsBar::display(*Game::game);
    passTime(1500);
    // The bar adds free and bought lives: 1 + 10 is 11, and one period makes 12. The 3100 seconds
    // away hold two more periods, hence 14.
    EXPECT_TRUE(shows("x12"));
    game().engine().deactivate();
    game().wait(3100);
    game().engine().activate();
    EXPECT_TRUE(shows("x14"));
}

TEST_F(LivesWindows, OkClosesEachAndLeavesNothingBehind) {
    writeCounts({{"live 01", 3}});
    launch(2);
    const auto before = game().stats();
    Game::game->add<TimeToRechargeWindow>(false);
    Game::game->add<TimeToRechargeWindow>(true);
    Game::game->add<LostLiveWindow>();
    // The texts stand in the reverse order of opening, because the button pressed is that of the
    // window on top.
    for (const char* text : {"-1", "You have a full set of lives!", "Next life in: "}) {
        EXPECT_TRUE(shows(text));
        game().press("butt_ok_OFF");
        EXPECT_FALSE(shows(text));
    }
    game().wait(1); // Until the clicks have died away.
    EXPECT_EQ(game().stats().objects, before.objects);
    EXPECT_EQ(game().stats().listeners, before.listeners);
}

TEST_F(LivesWindows, AClaimWithoutALifeBuysSomeAndGoesOnAlongItsPath) {
    writeCounts({{"live 01", 1}});
    launch();
    Owner window;
    std::vector<std::string> played;
    bool busy = false;
    LifeClaim claim(window, {.onNormalPlay = [&] { played.push_back("normal"); },
                             .onPremiumPlay = [&] { played.push_back("aid"); },
                             .ignoresPurchases = [&] { return busy; }});
    // This takes the only life and plays at once, so the next claim finds none and has to offer a
    // purchase.
    claim.playNormally();
    EXPECT_THAT(storedCounts(), IsEmpty());

    claim.playNormally();
    press({"Cancel"});
    buy("remove_ads");
    EXPECT_THAT(played, ElementsAre("normal"));

    claim.playWithAid();
    confirmPurchase();
    // From here the claim must let purchases pass. The moves are still granted and stored, but no
    // further play starts.
    busy = true;
    buy("move_01");
    EXPECT_THAT(played, ElementsAre("normal", "aid"));
    // Of the five lives bought, the claim has spent one at once, which leaves 4.
    EXPECT_EQ(storedCounts(), (Counts{{"live 02", 4}, {"move 01", 2}}));
}

} // namespace
} // namespace quimbo
