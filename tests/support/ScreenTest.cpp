/*
 * Leads from a launch to the menu, the map and the end of a level, on top of the level helpers.
 * `toMenu()` comes first, then `toMap()`; `win()` and `giveUp()` need a running level.
 */
#include "support/ScreenTest.h"

#include "content/Content.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"

namespace quimbo {

void ScreenTest::toMenu() {
    // No time may pass before adverts and the daily reward are off, or they could already be on
    // the screen.
    launch(0);
    PaymentManager::disableAds();
    PremiumManager::displayDailyReward = false;
    game().wait(0.25);
}

void ScreenTest::toMap() {
    press({"butt_play_game_OFF"});
    closeMessages();
}

void ScreenTest::closeMessages() {
    // The windows are counted once, and each gets one press.
    for (int open = countOf("okno_info_bg"); open > 0; --open)
        game().press("butt_play_continue_OFF");
}

Point ScreenTest::mapCorner(int island) {
    // Islands count from 0, their pictures from 1.
    return boundsOf("mapa_lokacji_bg_tlo_wieloekranowe_" + std::to_string(island + 1)).at(anchor::topLeft);
}

void ScreenTest::makeEasy(int level) {
    Content::boards().at(level) = levelOf(R"(
        goal points 1
        limit 1 moves
        stars 1 2 1000000
        a k a p
        k a l b
        p l b k
        l b k p)");
}

void ScreenTest::win() {
    playToTheEnd();
    game().wait(1);
}

void ScreenTest::giveUp() {
    press({"butt_main_pause_OFF", "butt_main_exit_OFF"});
    game().wait(1);
    ASSERT_TRUE(shows("Too bad! You're one life down!"));
    press({"butt_ok_OFF"});
}

} // namespace quimbo
