/*
 * Wins and loses levels and checks the result window: what it shows, what is written to the save,
 * where its buttons lead and how lives are counted. enter() writes a save and opens the level from
 * its marker, which spends a life. win() or giveUp() then brings the window up, and the tests read
 * the scene, the stored files or lives(). Level indices count from 0 and their markers from 1,
 * with 50 levels to an island.
 */
#include "content/Content.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "external/social/Facebook.h"
#include "screens/result/FinishScoreBoard.h"
#include "support/ScreenTest.h"

#include <fmt/format.h>

namespace quimbo {
namespace {

class ResultTest : public ScreenTest {
protected:
    /// Starts a level from its marker, which must be near the player's newest.
    void enter(int level, int levelsFinished) {
        writeSave(levelsFinished, 1);
        toMenu();
        makeEasy(level);
        toMap();
        press({std::to_string(level + 1), "butt_play_continue_OFF"});
    }

    void goHome() { press({"butt_main_pause_OFF", "butt_home_OFF"}); }

    json saved(int level) const { return readStored("save.json")["levels"][level]; }
    static int lives() { return PremiumManager::countOfType(PackageType::LIVE_TYPE); }
};

TEST_F(ResultTest, AFirstWinIsRecordedAndGivesTheLifeBack) {
    enter(2, 2);
    // Read once the level has taken its life, so a returned life shows as one more.
    const int livesInPlay = lives();
    win();
    EXPECT_TRUE(shows("order_new_high_score"));
    EXPECT_EQ(lives(), livesInPlay + 1);
    EXPECT_EQ(saved(2)["highscore"], board().score());
    EXPECT_EQ(saved(2)["stars"], 2);
    EXPECT_EQ(saved(3)["id"], 3);
    EXPECT_THAT(calls("partner"), testing::Contains("missionComplete[]"));
}

TEST_F(ResultTest, ALaterWinIsRecordedOnlyWhenItIsNoWorse) {
    enter(1, 2);
    win();
    EXPECT_TRUE(shows("new highscore"));
    EXPECT_EQ(saved(1)["highscore"], board().score());
    EXPECT_EQ(readStored("save.json")["levelsFinished"], 2);

    // Taken before the best is raised in memory, so equality at the end shows that the weaker win
    // left the level's stored entry untouched.
    const json before = saved(1);
    Content::playerData().levels[1].highscore = 987654;
    press({"butt_reload_OFF"});
    win();
    EXPECT_TRUE(shows("completed!") && shows("987654"));
    EXPECT_FALSE(shows("order_new_high_score"));
    EXPECT_EQ(saved(1), before);
}

TEST_F(ResultTest, AFirstLossHasNoWayOnAndTheSecondRetryOffersAnAid) {
    enter(2, 2);
    const int livesInPlay = lives();
    giveUp();
    EXPECT_TRUE(shows("you failed") && shows("you-failed_X"));
    EXPECT_FALSE(shows("butt_ok_OFF"));
    press({"butt_reload_OFF"});
    giveUp();
    press({"butt_reload_OFF"});
    EXPECT_TRUE(shows("all_in_1"));
    press({"butt_main_close_OFF"});
    // With 4 lives in play, the first retry takes one and leaves 3; the second only opens the
    // offer, and closing that costs nothing.
    EXPECT_EQ(lives(), livesInPlay - 1);
}

TEST_F(ResultTest, ALaterLossShowsTheBestAndLeadsBackToTheMap) {
    enter(1, 2);
    giveUp();
    EXPECT_TRUE(shows("you failed") && shows("previous score"));
    press({"butt_ok_OFF"});
    EXPECT_NO_THROW(mapCorner(0));

    FinishScoreBoard::createScoreBoard();
    EXPECT_FALSE(shows("okno_bg")) << "there is no level to judge";
}

TEST_F(ResultTest, AnIslandsLastLevelLeadsToTheNextIslandIfThereIsOne) {
    // Index 49 ends island 0 and leads to 1; 149 ends island 2, the last, and stays there.
    for (const auto& [level, island] : {std::pair{49, 1}, {149, 2}}) {
        enter(level, level);
        win();
        press({"butt_ok_OFF"});
        EXPECT_NO_THROW(mapCorner(island));
        EXPECT_EQ(readStored("save.json")["levelsFinished"], level + 1);
        toMenu();
        toMap();
        EXPECT_NO_THROW(mapCorner(island));
    }
}

TEST_F(ResultTest, OnlyTheWinOfItsLastLevelLeadsOffAnIslandAndOnlyOnce) {
    enter(48, 48);
    makeEasy(49);
    PaymentManager::disablePremiumLevels();
    win();
    press({"butt_ok_OFF"});
    closeMessages();
    press({"50", "butt_play_continue_OFF"});
    // Leaving index 49 unfinished must not count as its win, so the map stays on island 0.
    goHome();
    toMap();
    ASSERT_NO_THROW(mapCorner(0));

    press({"50", "butt_play_continue_OFF"});
    win();
    press({"butt_ok_OFF"});
    closeMessages();
    // Opening the map a second time mustn't move the player on again to island 2.
    press({"butt_main_exit_OFF"});
    toMap();
    EXPECT_NO_THROW(mapCorner(1));
}

TEST_F(ResultTest, TheScoreIsSharedAfterTheLogInUnlessTheWindowHasGone) {
    enter(2, 2);
    win();
    press({"share", "Log in"});
    EXPECT_TRUE(shows(fmt::format("I scored {} points in Quimbo's level 3 !", board().score())));
    press({"Post"});

    // Makes the next share ask for a log-in, which is cancelled here and given from the menu once
    // the result window has gone.
    Facebook::logOut();
    press({"share", "Cancel", "butt_ok_OFF"});
    closeMessages();
    press({"butt_main_exit_OFF", "log in", "Log in"});
    EXPECT_TRUE(shows("log out"));
    EXPECT_FALSE(shows("Post"));
}

TEST_F(ResultTest, OnlyALossOrGoingHomeStartsTheRechargeOfAFullSetOfLives) {
    const auto recharging = [this] {
        return !readStored("QUIMBO_TRANSACTIONS.json").value("rechargeStartDate", "").empty();
    };
    enter(2, 2);
    win();
    // Entering took the lives from 5 to 4 and the win gave one back, so no recharge is due.
    EXPECT_EQ(std::pair(lives(), recharging()), std::pair(5, false));
    press({"butt_reload_OFF"});
    giveUp();
    EXPECT_EQ(std::pair(lives(), recharging()), std::pair(4, true));
    press({"butt_reload_OFF"});
    goHome();
    toMenu();
    EXPECT_EQ(lives(), 3);
    // Two recharge times for the two missing lives, from 3 back to 5.
    game().skip(2 * PremiumManager::rechargeTime);
    toMenu();
    EXPECT_EQ(std::pair(lives(), recharging()), std::pair(5, false));
}

TEST_F(ResultTest, ALatePurchaseThatRestartsTheLevelTakesTheLostLifeWindowAlong) {
    toMenu();
    game().level(0);
    press({"butt_main_pause_OFF", "butt_main_exit_OFF"});
    game().wait(1);
    ASSERT_TRUE(shows("heart"));
    // Raises the store's event directly, while the result window and the lost life's window are
    // both still open.
    PaymentManager::instance().onPurchaseSuccess(R"({"productId": "life_small"})");
    EXPECT_FALSE(shows("butt_reload_OFF"));
    EXPECT_FALSE(shows("heart"));
}

} // namespace
} // namespace quimbo
