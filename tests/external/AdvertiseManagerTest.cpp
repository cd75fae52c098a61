/*
 * Drives the choice and showing of adverts in a launched game, with the networks' log lines and
 * the card's Close button as evidence. A number passed to showAndroidAd stands in for the random
 * draw, so each network can be picked at will. The card takes a moment to come up, hence the wait
 * before looking for it. The last test covers the lookup of leaderboard and achievement ids.
 */
#include "external/AdvertiseManager.h"

#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "external/GameCenterManager.h"
#include "external/GoogleGamesManager.h"
#include "external/payment/PaymentManager.h"
#include "support/GameTest.h"

namespace quimbo {
namespace {

using namespace testing;

class AdvertiseManagerTest : public GameTest {
protected:
    AdvertiseManagerTest() {
        writeSave(3);
        // Empties the log of what the launch wrote, so that the tests see only their own lines.
        launch(0.5).log().take();
    }
};

TEST_F(AdvertiseManagerTest, TheDrawChoosesTheNetworkAtItsBoundaries) {
    // Each limit belongs to the network above it: 0.1999 is still Chartboost, 0.2 already
    // AdBuddiz, and 0.7 Admob.
    const std::map<double, std::string> draws{{0, "Chartboost Ad"},
                                              {0.1999, "Chartboost Ad"},
                                              {0.2, "AdBuddiz Ad"},
                                              {0.6999, "AdBuddiz Ad"},
                                              {0.7, "Admob Ad"}};
    for (const auto& [draw, line] : draws) {
        AdvertiseManager::showAndroidAd(draw);
        EXPECT_THAT(traces(), ElementsAre(line)) << draw;
        game().wait(0.25);
        press({"Close"});
        EXPECT_FALSE(shows("Close"));
        // Drops whatever closing the card logged, since the next round expects exactly one line.
        traces();
    }
}

TEST_F(AdvertiseManagerTest, OneCardAtATimeAndAnEmptyNetworkFallsBack) {
    // The second 0.5 falls back from AdBuddiz to Admob, and neither that nor the Chartboost draw
    // puts up a card while the first is open.
    for (const double draw : {0.5, 0.5, 0.1}) {
        AdvertiseManager::showAndroidAd(draw);
        game().wait(0.25);
    }
    EXPECT_EQ(countOf("Close"), 1);
    EXPECT_THAT(traces(), ElementsAre("AdBuddiz Ad", "AdBuddiz onDidShowAd", "Admob Ad", "Ad failed to load.",
                                      "Chartboost Ad", "Chartboost didFailToLoadInterstitial"));
}

TEST_F(AdvertiseManagerTest, ClearingTheSheetsEndsAnAdvertOnItsWayAndLeavesTheNetworksUsable) {
    // With no delay the sheets are cleared before the card is up, and it must not appear later.
    // The other rounds clear an open card, and the repeat shows that AdBuddiz can still be used.
    for (const double delay : {0.0, 0.25, 0.25}) {
        AdvertiseManager::showAndroidAd(0.5);
        game().wait(delay);
        EXPECT_EQ(shows("Close"), delay > 0);
        overlay().disposeChildren();
        game().wait(0.25);
        EXPECT_FALSE(shows("Close"));
    }
    // A line from Admob would mean that AdBuddiz was left looking busy and the draw fell back.
    EXPECT_THAT(traces(), Not(Contains("Admob Ad")));
}

TEST_F(AdvertiseManagerTest, ThereIsNoAdvertOffline) {
    for (const bool online : {false, true}) {
        game().network(online);
        AdvertiseManager::showFullScreenAd();
        game().wait(0.25);
        EXPECT_EQ(shows("Close"), online);
    }
    EXPECT_FALSE(AdvertiseManager::showIncentivizedAd());
}

TEST_F(AdvertiseManagerTest, ThereIsNoAdvertOnceTheirRemovalIsBought) {
    PaymentManager::makePurchase("remove_ads");
    game().wait(0.25);
    press({"Buy"});
    AdvertiseManager::showFullScreenAd();
    game().wait(0.25);
    EXPECT_FALSE(shows("Close"));
}

TEST_F(AdvertiseManagerTest, OnIosTheSessionStartsWithTheNetworksAndAdBuddizShows) {
    // The constructor has already launched the game, so the new device needs another launch to
    // take effect.
    options.game.device = DeviceKind::Ios;
    launch(0.5);
    EXPECT_THAT(calls("analytics"), ElementsAre(StartsWith("startSession")));
    AdvertiseManager::showFullScreenAd();
    EXPECT_THAT(calls("adbuddiz"), ElementsAre("showAd[]"));
}

using GameServiceIdsTest = GameTest;

TEST_F(GameServiceIdsTest, LookupsAnswerEmptyUnreadAndNothingWhenUnlisted) {
    launch(0);
    GameServiceIds ids;
    EXPECT_EQ(ids.leaderboard(120), "");
    ids.read(GoogleGamesManager::idFile);
    EXPECT_THAT(ids.leaderboard(101), Optional(Not(IsEmpty())));
    ids.read(GameCenterManager::idFile);
    EXPECT_THAT(ids.achievement("level_135"), Optional(Not(IsEmpty())));
    EXPECT_EQ(ids.leaderboard(120), std::nullopt);
    // A file that is not there still counts as read, so the answer is nothing and not the empty
    // text given before any read.
    ids.read("absent.json");
    EXPECT_EQ(ids.leaderboard(0), std::nullopt);
}

} // namespace
} // namespace quimbo
