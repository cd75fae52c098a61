/*
 * Plays the shop and the bar of counts as a player does, by pressing pictures and reading what the
 * scene then shows. Purchases run through the store's dialog, and their effect is checked in
 * storage, on the bar and in the analytics. Reading analytics() or sounds() also empties them, so
 * a bare call marks where the next check starts.
 */
#include "external/payment/PaymentManager.h"
#include "support/ShopperTest.h"

namespace quimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ShopTest = ShopperTest;
using StarsBarTest = ShopperTest;

TEST_F(ShopTest, FromTheMenuSellsWhatIsBoughtAndNothingThatIsCancelled) {
    launchToMenu();
    analytics();
    press({"butt_shop_OFF"});
    EXPECT_EQ(countOf("remove_ads_OFF"), 7);
    EXPECT_EQ(countOf("$ 0.99"), 4);

    press({"waiting_off", "Cancel"});
    EXPECT_FALSE(PaymentManager::premiumLevelsDisabled());
    press({"X2"});
    confirmPurchase();
    EXPECT_EQ(storedCounts(), (Counts{{"live 01", 5}, {"premium 01", 2}}));
    EXPECT_THAT(starsBarCounts(), ElementsAre("x5", "x0", "x0", "x0", "x2"));
    // The first try is the cancelled waiting_off, which has no buy after it. The second is X2.
    EXPECT_THAT(analytics(), ElementsAre("MenuMarketTap", "MenuMarketTry", "MenuMarketTry", "MenuMarketBuy"));

    press({"butt_main_close_OFF"});
    EXPECT_FALSE(shows("okno_bg"));
    EXPECT_FALSE(shows("stars_bar"));
}

TEST_F(ShopTest, FromTheMapLeavesABarThatShowsThePurchaseAndOpensItAgain) {
    launchToMap();
    analytics();
    press({"star_progress_top"});
    sounds();
    game().press("stars_bar");
    EXPECT_THAT(sounds(), IsEmpty()) << "the shop's own bar takes no taps";
    press({"X2"});
    confirmPurchase();
    press({"butt_main_close_OFF"});
    EXPECT_THAT(starsBarCounts(), ElementsAre("x5", "x0", "x0", "x0", "x2"));

    press({"star_progress_top"});
    // The tap comes from the second opening, on the bar that the shop left behind. The first
    // opening adds none.
    EXPECT_THAT(analytics(), ElementsAre("MapMarketTry", "MapMarketBuy", "MapMarketTap"));
    EXPECT_EQ(countOf("stars_bar"), 1);
}

TEST_F(ShopTest, ASecondAnswerReplacesTheSlots) {
    launchToMenu();
    press({"butt_shop_OFF"});
    PaymentManager::instance().onProductInfoReceived(
        R"({"details": [{"productId": "life_small", "price": "7 zł", "price_currency_code": ""}]})");
    // Three all-in offers share this picture. Slots added to the old ones instead of replacing
    // them would make it six.
    EXPECT_EQ(countOf("all_in_1"), 3);
    EXPECT_EQ(countOf("7 zł"), 1);
    // The answer prices one of the twelve offers, so the other eleven have an empty price.
    EXPECT_EQ(countOf(""), 11);
}

TEST_F(ShopTest, WithoutAStoreItKeepsLoadingAndStillCloses) {
    patchBundle("assets/json/others/store.json", "/supported", false);
    launchToMenu();
    press({"butt_shop_OFF"});
    EXPECT_THAT(game().scene().back().content, testing::StartsWith("loading-anim-"));
    press({"butt_main_close_OFF"});
    EXPECT_FALSE(shows("okno_bg"));
}

TEST_F(StarsBarTest, ShowsTheRewardOfTheStarsAndTheWayToTheNext) {
    writeSave(10, 2);
    launchToMenu();
    press({"butt_play_game_OFF"});
    EXPECT_THAT(starsBarCounts(), ElementsAre("x5", "x20", "x2", "x0", "x0"));
    // Ten levels with two stars each make 20 stars, between the thresholds 1 and 37, so the fill
    // is (20 - 1) / (37 - 1) = 19/36 of the full width. That width is measured as twice the way
    // from the fill's left edge to the bar's centre.
    const Rect fill = boundsOf("star_progress_color");
    const double fullWidth = 2 * (boundsOf("star_progress_bg").centre().x - fill.x);
    EXPECT_NEAR(fill.width / fullWidth, 19.0 / 36, 0.001);

    press({"share", "Log in"});
    EXPECT_TRUE(shows("I've earned 20 stars in Quimbo and won an award!"));
    press({"Post", "butt_play_continue_OFF"});
    EXPECT_FALSE(shows("okno_info_bg"));
}

TEST_F(StarsBarTest, CountsRechargedLivesAndTellsOfThemAtATapOnTheHeart) {
    // Five lives in all, yet the next one is still awaited: the two of live 02 don't count towards
    // the full set.
    writeCounts({{"live 01", 3}, {"live 02", 2}}, 60);
    launchToMap();
    press({"heart"});
    EXPECT_TRUE(shows("Next life in: "));
    passTime(60);
    EXPECT_EQ(starsBarCounts().front(), "x6");

    passTime(1500);
    press({"heart"});
    EXPECT_TRUE(shows("You have a full set of lives!"));
}

} // namespace
} // namespace quimbo
