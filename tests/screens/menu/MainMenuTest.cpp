/*
 * Checks the main menu from a new player's first start to its layout on wide stages and its
 * behaviour on devices without Android's services. The tests set the save and the options first,
 * then start the game and press buttons by their picture names. A window counts as open or closed
 * by whether its pictures are in the scene. The map counts as reached by its background or by
 * mapCorner(), which throws when the island asked for isn't up.
 */
#include "screens/menu/MainMenu.h"

#include "content/Content.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "support/ScreenTest.h"

#include <fmt/core.h>

#include <set>

namespace quimbo {
namespace {

using MainMenuTest = ScreenTest;

TEST_F(MainMenuTest, ANewPlayerGoesFromTheHelpPagesToAFirstWinThatLasts) {
    toMenu();
    // The pages form a ring: left from the first is 19, and two steps right from there pass 1 and
    // end at 2.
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
    // The level just won and the next one, which the win has opened.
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
    // Raw touches, because the finger has to stay down while another press opens the shop over the
    // button.
    game().engine().touch(1, TouchPhase::Began, play);
    press({"butt_shop_OFF"});
    game().engine().touch(1, TouchPhase::Ended, play);
    // The button still being in the scene means that the menu hasn't been left for the map.
    EXPECT_TRUE(shows("butt_play_game_OFF"));
}

TEST_F(MainMenuTest, PlayBeforeTheLevelsAreLoadedWaitsAndThenShowsTheRightIsland) {
    writeSave(60, 0);
    launch(0);
    // Keeps the daily reward's window from coming up before the play button is pressed.
    PremiumManager::displayDailyReward = false;
    // Steps of 5 ms, so as to stop in the short span when the pictures are loaded and the levels
    // aren't; the ASSERT_FALSE proves that it was met.
    while (!Content::graphicsLoaded())
        game().wait(0.005);
    game().wait(0.005);
    ASSERT_FALSE(Content::isLoaded());
    game().press("butt_play_game_OFF");
    EXPECT_TRUE(shows("loading-anim-00"));
    game().wait(0.5);
    EXPECT_FALSE(shows("black_mask_50proc"));
    // Index 60 lies on the second island, with 50 levels to each; these picture names count from
    // 1.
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
        // Empties the record, so that what is heard next comes from the tap alone.
        sounds();
        press({"giftiz_logo_png"});
        EXPECT_THAT(sounds(), testing::ElementsAre("gdk_plip_mp3"));
        press({"Close"});
        toMap();
        press({"butt_main_exit_OFF"});
    }
}

/// Its buttons take their widths from the stage's, so on a short stage they run into one another and off it.
TEST_F(MainMenuTest, OnEveryWideStageEachButtonIsInReachClearOfTheOthersAndDoesItsJob) {
    struct Button {
        std::string_view picture;
        std::function<bool()> didItsJob;
        std::function<void()> backToTheMenu;
        double tremble = 0; ///< How far it may stand from where it was seen.
    };
    // Play stands last because it leaves the menu and has no way back here.
    const std::vector<Button> buttons{
        {"butt_shop_OFF", [this] { return shows("heart"); }, [this] { press({"butt_main_close_OFF"}); }},
        {"butt_main_exit_OFF", [this] { return shows("okno_info_bg"); },
         [this] { press({"butt_close_OFF"}); }},
        {"share_fb_OFF", [this] { return !calls("social").empty() && shows("Cancel"); },
         [this] { press({"Cancel"}); }},
        {"giftiz_logo_png", [this] { return !calls("partner").empty() && shows("Partner rewards"); },
         [this] { press({"Close"}); }, 3},
        {"butt_play_game_OFF", [this] { return shows("mapa_lokacji_bg_tlo_wieloekranowe_1"); }, [] {}},
    };
    const auto widened = [](const Rect& box, double by) {
        return Rect{box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
    };
    // An eighth is cut from each side: a box 80 wide loses 10 left and right and keeps 60.
    const auto innerThreeQuarters = [](const Rect& box) {
        return Rect{box.x + box.width / 8, box.y + box.height / 8, 0.75 * box.width, 0.75 * box.height};
    };
    for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{2400, 1080}, Size{2560, 1080},
                            Size{1024, 768}, Size{2048, 1536}, Size{800, 600}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.width, size.height));
        options.game.size = size;
        writeSave(1);
        toMenu();
        const Rect reach = widened(stage(), 1);
        for (const Button& button : buttons) {
            const Rect box = widened(boundsOf(button.picture), button.tremble);
            EXPECT_TRUE(reach.contains(box.at(anchor::topLeft)) &&
                        reach.contains(box.at(anchor::bottomRight)))
                << button.picture;
            for (const Button& other : buttons) {
                if (&other == &button) continue;
                // The outer eighth may be overlapped. Each pair is tested both ways round, since
                // only the other button is shrunk.
                EXPECT_FALSE(box.intersects(innerThreeQuarters(boundsOf(other.picture))))
                    << button.picture << " reaches into " << other.picture;
            }
        }
        calls("social"); // Start-up's calls are not a tap's.
        for (const Button& button : buttons) {
            // Bounds are read anew for the tap, as a trembling button may have moved since the
            // layout check.
            game().tap(boundsOf(button.picture).centre());
            game().wait(0.25);
            EXPECT_TRUE(button.didItsJob()) << button.picture;
            button.backToTheMenu();
        }
        quit();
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

    // A cancelled purchase, a granted one and a restore go through while the menu listens; a
    // window left behind would keep the play button from reaching the map.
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
        // The item must be there on Ios and missing on None; the log-in for sharing below follows
        // the same rule.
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
