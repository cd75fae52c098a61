#include "screens/menu/MainMenu.h"

#include "content/Content.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "support/ScreenTest.h"

#include <set>

namespace quimbo {
namespace {

using MainMenuTest = ScreenTest;

TEST_F(MainMenuTest, ANewPlayerGoesFromTheHelpPagesToAFirstWinThatLasts) {
    toMenu();
    press({"butt_arrow_left_OFF"});
    EXPECT_TRUE(shows("tutorial19"));
    press({"butt_arrow_right_OFF", "butt_arrow_right_OFF"});
    EXPECT_TRUE(shows("tutorial2"));
    press({"butt_main_close_OFF"});
    makeEasy(0);
    toMap();
    press({"butt_bg", "butt_play_continue_OFF"});
    win();
    EXPECT_TRUE(shows("completed!"));

    toMenu();
    EXPECT_FALSE(shows("tutorial1"));
    toMap();
    EXPECT_EQ(countOf("butt_bg"), 2);
    EXPECT_TRUE(shows("butt_star2"));
    EXPECT_FALSE(shows("butt_star3"));
}

TEST_F(MainMenuTest, OnlyOkInTheQuitDialogEndsTheGame) {
    writeSave(1);
    toMenu();
    for (const char* no : {"butt_close_OFF", "butt_main_exit_OFF"}) {
        press({"butt_main_exit_OFF", no});
        EXPECT_FALSE(shows("okno_info_bg"));
    }
    EXPECT_FALSE(game().engine().exited());
    press({"butt_main_exit_OFF"});
    game().press("butt_ok_OFF");
    EXPECT_TRUE(game().engine().exited());
}

TEST_F(MainMenuTest, AFingerHeldOnAButtonCannotPressItThroughAWindow) {
    writeSave(1);
    toMenu();
    const Point play = boundsOf("butt_play_game_OFF").centre();
    game().engine().touch(1, TouchPhase::Began, play);
    press({"butt_shop_OFF"});
    game().engine().touch(1, TouchPhase::Ended, play);
    EXPECT_TRUE(shows("butt_play_game_OFF"));
}

TEST_F(MainMenuTest, PlayBeforeTheLevelsAreLoadedWaitsAndThenShowsTheRightIsland) {
    writeSave(60, 0);
    launch(0);
    PremiumManager::displayDailyReward = false;
    while (!Content::graphicsLoaded())
        game().wait(0.005);
    game().wait(0.005);
    ASSERT_FALSE(Content::isLoaded());
    game().press("butt_play_game_OFF");
    EXPECT_TRUE(shows("loading-anim-00"));
    game().wait(0.5);
    EXPECT_FALSE(shows("black_mask_50proc"));
    EXPECT_TRUE(shows("mapa_lokacji_bg_tlo_wieloekranowe_2"));
}

TEST_F(MainMenuTest, ThePartnersButtonTremblesAndWorksInEveryMenu) {
    writeSave(1, 0);
    toMenu();
    for (int menu = 0; menu < 2; ++menu) {
        std::set<double> rightEdges;
        for (int look = 0; look < 20; ++look) {
            game().wait(0.1);
            rightEdges.insert(boundsOf("giftiz_logo_png").right());
        }
        EXPECT_GT(rightEdges.size(), 1);
        EXPECT_THAT(rightEdges, testing::Each(testing::DoubleNear(710, 3.001)));
        sounds();
        press({"giftiz_logo_png"});
        EXPECT_THAT(sounds(), testing::ElementsAre("gdk_plip_mp3"));
        press({"Close"});
        toMap();
        press({"butt_main_exit_OFF"});
    }
}

TEST_F(MainMenuTest, HearsGrantsFailuresAndRestoresWhileItIsUpAndStaysAsItWas) {
    writeSave(1);
    toMenu();
    const PurchaseEvents& store = PaymentManager::instance();
    const MainMenu& menu = *MainMenu::menu;
    EXPECT_TRUE(store.EVENT_PURCHASE_SUCCESS.has(menu));
    EXPECT_TRUE(store.EVENT_PURCHASE_ERROR.has(menu));
    EXPECT_TRUE(store.EVENT_RESTORE_INFO_RECEIVED.has(menu));

    PaymentManager::makePurchase("remove_ads");
    press({"Cancel"});
    PaymentManager::makePurchase("remove_ads");
    press({"Buy"});
    PaymentManager::restoreTransactions();
    game().wait(0.5);
    press({"butt_play_game_OFF"});
    EXPECT_NO_THROW(mapCorner(0));
}

TEST_F(MainMenuTest, TheGameCanBePlayedWithoutAndroidsServices) {
    for (const DeviceKind device : {DeviceKind::Ios, DeviceKind::None}) {
        options.game.device = device;
        writeSave(2, 0);
        toMenu();
        EXPECT_FALSE(shows("giftiz_logo_png"));
        press({"butt_shop_OFF"});
        EXPECT_EQ(shows("waiting_off"), device == DeviceKind::Ios);
        press({"butt_main_close_OFF"});
        makeEasy(2);
        toMap();
        press({"3", "butt_play_continue_OFF"});
        win();
        press({"share"});
        EXPECT_EQ(shows("Log in"), device == DeviceKind::Ios);
        EXPECT_EQ(readStored("save.json")["levelsFinished"], 3);
    }
}

} // namespace
} // namespace quimbo
