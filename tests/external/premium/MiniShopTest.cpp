/*
 * Plays through the shop that offers aids before a level, opened from the start dialog or by
 * itself after two losses. Opening it already takes a free life on hold, which starting the level
 * uses up and backing out returns. The tests therefore compare the stored counts at each stage,
 * along with the analytics events and whether the star bar is shown.
 */
#include "board/Board.h"
#include "content/Content.h"
#include "external/premium/PremiumManager.h"
#include "support/ShopperTest.h"

namespace quimbo {
namespace {

using testing::ElementsAre;

constexpr const char* heading = "Choose your aid for the round:";
constexpr const char* extraMoves = "Extra\n Moves";

class MiniShopTest : public ShopperTest {
protected:
    void openFromStartDialog(LimitType limitType = LimitType::MOVES_LIMIT) {
        launchToMap();
        // Must come after the launch, which loads the boards, and before level "2" is opened.
        // Index 1 is that level.
        Content::boards()[1].limitType = limitType;
        analytics();
        press({"2", "butt_play_bonus_OFF"});
        // A failed ASSERT here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(shows(heading));
    }

    // Leaves a running level as a loss and confirms the window that follows, so that the reload
    // button can be pressed next.
    void giveUp() {
        press({"butt_main_pause_OFF", "butt_main_exit_OFF"});
        game().wait(0.5);
        press({"butt_ok_OFF"});
    }
};

TEST_F(MiniShopTest, OwnedAidsOfTheLevelsKindStartItAtOnce) {
    writeCounts({{"live 01", 3}, {"move 01", 2}, {"time 02", 2}, {"premium 03", 1}});
    openFromStartDialog(LimitType::TIME_LIMIT);
    press({"Both!"});
    EXPECT_TRUE(PremiumManager::timeLimit && PremiumManager::bonusLimit);
    // "Both!" spends one time aid and one bonus aid, and the moves stay untouched on a time level.
    // The only "premium 03" is used up, and a count of zero does not appear.
    EXPECT_EQ(storedCounts(), (Counts{{"live 01", 2}, {"move 01", 2}, {"time 02", 1}}));
    EXPECT_TRUE(shows("butt_main_pause_OFF"));
    EXPECT_FALSE(shows("stars_bar"));
}

TEST_F(MiniShopTest, AnAidThatIsNotOwnedIsBoughtFirst) {
    writeCounts({{"live 01", 3}});
    openFromStartDialog();
    press({extraMoves, "Cancel", extraMoves});
    confirmPurchase();
    EXPECT_EQ(game().board().limitValue, Content::getBoard(1).limitValue + 15);
    // The purchase brings 2 uses, and the level takes one of them at once for its 15 extra moves.
    EXPECT_EQ(storedCounts(), (Counts{{"live 01", 2}, {"move 01", 1}}));
    EXPECT_THAT(analytics(),
                ElementsAre("MiniMarketTap", "MiniMarketTapTry", "MiniMarketTapTry", "MiniMarketTapBuy"));
}

TEST_F(MiniShopTest, AForeignGrantSpendsNothingAndBackingOutReturnsTheLifeOnce) {
    writeCounts({{"live 01", 3}, {"move 01", 1}});
    openFromStartDialog();
    // None of these is the aid for extra moves, so the shop must stay open and the owned one
    // unspent.
    for (const char* product : {"life_small", "time_01", "remove_ads"})
        buy(product);
    EXPECT_TRUE(shows(heading));

    press({"butt_main_close_OFF"});
    EXPECT_TRUE(shows("goals"));
    press({"butt_main_close_OFF"});
    EXPECT_EQ(storedCounts(), (Counts{{"live 01", 3}, {"live 02", 5}, {"move 01", 1}, {"time 01", 2}}));
    // The first number adds the 3 free lives, the held one among them again, to the 5 bought.
    EXPECT_THAT(starsBarCounts(), ElementsAre("x8", "x0", "x1", "x2", "x0"));
    press({"star_progress_top"});
    EXPECT_TRUE(shows("waiting_off")) << "the bar takes taps again";
}

TEST_F(MiniShopTest, ComesUpAfterTwoLossesAndSellsOverTheResult) {
    launchToMap();
    press({"2", "butt_play_continue_OFF"});
    giveUp();
    press({"butt_reload_OFF"});
    giveUp();
    analytics();
    press({"butt_reload_OFF"});
    EXPECT_TRUE(shows("Quimbo Jim comes to help!\n Maybe this time play the level with an aid?"));
    EXPECT_THAT(analytics(), ElementsAre("MiniMarketAuto"));
    // Two losses leave 3 lives, and the shop that came up holds one of them. Closing it brings the
    // count back to 3.
    EXPECT_EQ(storedFreeLives(), 2);

    press({"butt_main_close_OFF"});
    EXPECT_EQ(storedFreeLives(), 3);
    EXPECT_FALSE(shows("stars_bar"));

    game().wait(5); // Until the aid button has stopped blinking.
    press({"butt_play_bonus_OFF", "Both!"});
    confirmPurchase();
    EXPECT_FALSE(shows("butt_reload_OFF"));
    EXPECT_TRUE(PremiumManager::moveLimit && PremiumManager::bonusLimit);
    // The hamper brings one free life, and the level takes no second one.
    EXPECT_EQ(storedCounts(),
              (Counts{{"live 01", 3}, {"live 100", 5}, {"move 02", 4}, {"premium 02", 4}, {"time 02", 5}}));
}

} // namespace
} // namespace quimbo
