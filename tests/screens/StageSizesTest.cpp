#include "engine/Runtime.h"
#include "support/ScreenTest.h"

#include <fmt/core.h>

#include <functional>
#include <vector>

namespace quimbo {
namespace {

/// The layouts take one side of a button from its picture, so a redrawn picture can push it out of reach.
class StageSizesTest : public ScreenTest {
protected:
    void pressOnStage(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            EXPECT_TRUE(stage().contains(boundsOf(name).centre())) << name;
            press({name});
        }
    }

    /// Every picture of the window lies on the stage, and its dim covers all of it.
    void expectOnStage(const std::vector<std::string_view>& window) {
        // The window's scale is undone on the dim to a rounding error.
        const Rect dim = boundsOf("black_mask_50proc");
        EXPECT_NEAR(dim.x, 0, 0.001);
        EXPECT_NEAR(dim.y, 0, 0.001);
        EXPECT_NEAR(dim.right(), stage().width, 0.001);
        EXPECT_NEAR(dim.bottom(), stage().height, 0.001);
        const Rect reach{-1, -1, stage().width + 2, stage().height + 2};
        for (const Picture& picture : game().scene()) {
            if (std::ranges::count(window, picture.content) == 0) continue;
            EXPECT_TRUE(reach.contains(picture.bounds.at(anchor::topLeft)) &&
                        reach.contains(picture.bounds.at(anchor::bottomRight)))
                << picture.content;
        }
    }

    /// What stands in the star bar's strip lies wholly inside it.
    void expectStarBarInItsStrip() {
        const Rect strip = boundsOf("stars_bar");
        const Rect reach{strip.x - 1, strip.y - 1, strip.width + 2, strip.height + 2};
        int held = 0;
        for (const Picture& picture : game().scene()) {
            if (picture.content == "stars_bar" || !strip.contains(picture.bounds.centre())) continue;
            ++held;
            EXPECT_TRUE(reach.contains(picture.bounds.at(anchor::topLeft)) &&
                        reach.contains(picture.bounds.at(anchor::bottomRight)))
                << picture.content;
        }
        EXPECT_GE(held, 10); // Four icons with their counts, and the star progress.
    }

    /// The steps on each of those stages, from the menu of a player who has won the first level.
    void onStages(std::initializer_list<Size> sizes, const std::function<void()>& steps) {
        for (const Size size : sizes) {
            SCOPED_TRACE(fmt::format("{} x {}", size.width, size.height));
            options.game.size = size;
            writeSave(1);
            toMenu();
            steps();
            quit();
        }
    }

    void onWideStages(const std::function<void()>& steps) {
        onStages({Size{1280, 720}, Size{1024, 768}}, steps);
    }

    void toGateOfLevel18() {
        writeSave(16);
        toMenu();
        toMap();
        makeEasy(16);
        game().level(16);
        win();
        press({"butt_ok_OFF"});
        game().wait(1);
        closeMessages();
        press({"18"});
    }
};

TEST_F(StageSizesTest, TheButtonsFromTheMenuToARetryAreInReach) {
    for (const Size size : {Size{540, 960}, Size{1080, 2400}, Size{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.width, size.height));
        options.game.size = size;
        writeSave(1);
        toMenu();
        pressOnStage({"butt_main_exit_OFF", "butt_close_OFF", "butt_play_game_OFF"});
        closeMessages();
        pressOnStage({"butt_bg", "butt_play_continue_OFF", "butt_main_pause_OFF", "butt_play_continue_OFF"});
        giveUp();
        pressOnStage({"butt_reload_OFF"});
        EXPECT_FALSE(shows("butt_reload_OFF"));
        EXPECT_TRUE(shows("butt_main_pause_OFF"));
        quit();
        std::filesystem::remove(storagePath("PLAYER_PACKAGES.json")); // Full lives again.
    }
}

/// Its icons take their size from the stage's width, which on a wide stage the strip's height can't hold.
TEST_F(StageSizesTest, TheStarBarHoldsItsIconsOnAWideStage) {
    onWideStages([this] {
        toMap();
        expectStarBarInItsStrip();
        press({"2", "butt_play_bonus_OFF"}); // The mini shop borrows the map's bar.
        ASSERT_TRUE(shows("butt_main_close_OFF"));
        expectStarBarInItsStrip();
    });
}

/// A share of a wide stage's width would make it hide a quarter of the map.
TEST_F(StageSizesTest, TheRemoveAdsButtonTakesAsMuchOfAWideStageAsOfAPhone) {
    std::vector<double> heightShares;
    for (const Size size : {Size{720, 1280}, Size{1280, 720}, Size{1024, 768}}) {
        options.game.size = size;
        writeSave(1, 0);
        launch();
        press({"butt_main_exit_OFF"}); // Declines the daily reward.
        toMap();
        heightShares.push_back(boundsOf("remove_ads_OFF").height / size.height);
        quit();
    }
    EXPECT_NEAR(heightShares[1], heightShares[0], 0.001);
    EXPECT_NEAR(heightShares[2], heightShares[0], 0.001);
}

/// In landscape the board stands near the stage's top, and what is laid out from its top must not rise
/// past the stage's, nor under the medal that hangs from it.
TEST_F(StageSizesTest, ThePauseMenuAndTheResultKeepClearOfTheTopOnAWideStage) {
    onWideStages([this] {
        makeEasy(1);
        game().level(1);
        press({"butt_main_pause_OFF"});
        expectOnStage({"okno_bg", "butt_play_continue_OFF", "butt_music_OFF", "butt_sound_OFF",
                       "butt_help_OFF", "butt_home_OFF", "butt_main_exit_OFF"});
        press({"butt_play_continue_OFF"});
        win();
        const Rect medal = boundsOf("order_new_high_score");
        ASSERT_EQ(countOf("MENU-biezacych-wynikow_txt_bg"), 2);
        for (const Picture& picture : game().scene()) {
            if (picture.content == "MENU-biezacych-wynikow_txt_bg" || picture.content.starts_with("SCORE")) {
                EXPECT_GT(picture.bounds.y, medal.bottom() - 1) << picture.content;
            }
        }
    });
}

/// The windows that have one layout are laid out as on a phone, so on a wide stage they are scaled into it.
TEST_F(StageSizesTest, TheWindowsFitAWideStageAndTheirButtonsStillWork) {
    struct Window {
        std::string_view name;
        std::function<void()> open;
        /// Not an initializer list, whose items would end with the table's making.
        std::vector<std::string_view> pictures;
        std::string_view button; ///< Lies off a wide stage when the window is laid out on it.
        std::function<void()> expectDone;
    };
    const std::vector<Window> windows{
        {"help pages",
         [this] {
             launch(1); // A new player is shown them.
         },
         {"okno_bg", "tutorial1", "butt_arrow_left_OFF", "butt_arrow_right_OFF", "butt_main_close_OFF"},
         "butt_arrow_right_OFF",
         [this] { EXPECT_TRUE(shows("tutorial2")); }},
        {"shop",
         [this] {
             writeSave(1);
             toMenu();
             press({"butt_shop_OFF"});
         },
         {"okno_bg", "heart", "bonus_time", "bonus_move", "bonus_premium", "all_in_1", "$ 16.99"},
         "all_in_1", // The last is in the lowest row.
         [this] { EXPECT_THAT(calls("billing"), testing::Contains(testing::HasSubstr("all_in_3"))); }},
        {"gate dialog",
         [this] { toGateOfLevel18(); },
         {"okno_bg", "hourglass", "butt_play_continue_OFF", "recommend_OFF", "butt_main_close_OFF"},
         "butt_play_continue_OFF",
         [this] { EXPECT_THAT(calls("billing"), testing::Contains(testing::HasSubstr("quimbolevel17"))); }},
    };
    for (const Size size : {Size{1280, 720}, Size{1024, 768}}) {
        for (const Window& window : windows) {
            SCOPED_TRACE(fmt::format("{} on {} x {}", window.name, size.width, size.height));
            options.game.size = size;
            std::filesystem::remove(storagePath("save.json"));
            window.open();
            expectOnStage(window.pictures);
            calls("billing");
            pressOnStage({window.button});
            window.expectDone();
            quit();
        }
    }
}

/// A text's picture has clear sides, which may reach past the stage where the letters don't: the result
/// window of a later win, with its long captions, is as large as that of a first win.
TEST_F(StageSizesTest, AResultWindowIsNotShrunkForTheClearSidesOfItsTexts) {
    onStages({Size{720, 1280}, Size{1080, 2400}, Size{1440, 3200}}, [this] {
        std::vector<Rect> frames;
        for (int time = 0; time < 2; ++time) {
            makeEasy(1);
            game().level(1);
            win();
            frames.push_back(boundsOf("okno_bg"));
        }
        EXPECT_TRUE(shows("previous score"));
        EXPECT_NEAR(frames[1].width, frames[0].width, 1);
        EXPECT_NEAR(frames[1].width, stage().width, 1);
    });
}

/// A few texts are sized in pixels of the upright phone that the art was drawn for. There they keep that
/// size, and on any other stage the share of the art around them that they have there.
TEST_F(StageSizesTest, TheTitlesOfTheLevelWindowsGrowWithTheirArt) {
    struct Window {
        std::string_view name;
        std::function<void()> open;
        /// What the texts are measured by. The result window's frame ends higher on a tall stage, to keep
        /// its buttons clear of the exit button, so there its character stands for its art.
        std::string_view art;
        std::vector<std::string_view> texts;
        /// Their heights at 720 x 1280, where the window is not fitted to the stage.
        std::vector<double> heightsOnAPhone;
    };
    const std::vector<Window> windows{
        {"start dialog",
         [this] {
             toMap();
             press({"2"});
         },
         "okno_bg",
         {"goals", "2"},
         {59, 100}},
        {"won level",
         [this] {
             makeEasy(1);
             game().level(1);
             win();
         },
         "sadownik2_500x400",
         {"completed!", "2"},
         {61, 100}},
        {"lost level",
         [this] {
             game().level(1);
             giveUp();
         },
         "osa_w_ataku1_500x400",
         {"you failed", "2"},
         {61, 100}},
    };
    constexpr Size phone{720, 1280};
    for (const Window& window : windows) {
        std::vector<double> shares;
        for (const Size size :
             {phone, Size{1080, 1920}, Size{1440, 3200}, Size{2400, 1080}, Size{1280, 720}}) {
            SCOPED_TRACE(fmt::format("{} on {} x {}", window.name, size.width, size.height));
            options.game.size = size;
            writeSave(1);
            toMenu();
            window.open();
            const double art = boundsOf(window.art).height;
            for (std::size_t text = 0; text < window.texts.size(); ++text) {
                const double height = boundsOf(window.texts[text]).height;
                if (size != phone) {
                    EXPECT_NEAR(height, shares[text] * art, 2) << window.texts[text];
                    continue;
                }
                shares.push_back(height / art);
                EXPECT_NEAR(height, window.heightsOnAPhone[text], 0.5) << window.texts[text];
            }
            quit();
            std::filesystem::remove(storagePath("PLAYER_PACKAGES.json")); // Full lives again.
        }
    }
}

/// The gaps between the gate's terms are fixed, so the narrower its frame, the nearer the price comes to the
/// unlock button, which is sized by the stage's height. The link below that button covers only its foot.
TEST_F(StageSizesTest, TheGatesPriceAndLinkStandClearOfItsUnlockButton) {
    for (const Size size :
         {Size{1280, 720}, Size{1024, 768}, Size{720, 1280}, Size{1080, 2400}, Size{1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.width, size.height));
        options.game.size = size;
        std::filesystem::remove(storagePath("save.json"));
        toGateOfLevel18();
        const Rect unlock = boundsOf("butt_play_continue_OFF");
        EXPECT_LT(boundsOf("$ 0.99").bottom(), unlock.y);
        const Rect link = boundsOf(shows("recommend_OFF") ? "recommend_OFF" : "recommend_ON");
        EXPECT_GE(link.y,
                  unlock.y + 0.875 * unlock.height); // Below the unlock button's middle three quarters.
        quit();
    }
}

} // namespace
} // namespace quimbo
