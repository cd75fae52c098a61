/*
 * Opens the window that shows a level's goal before play and checks what stands in it. The fixture
 * brings the game to the map; the first two tests then put a level of their own into the shared
 * `Content::boards()` and press "2", which opens the board at index 1. The last test takes all
 * lives away instead and goes through the store sheet into the running level.
 */
#include "content/Content.h"
#include "external/premium/PremiumManager.h"
#include "support/ScreenTest.h"

#include <fmt/format.h>

namespace quimbo {
namespace {

class QuestWindowTest : public ScreenTest {
protected:
    // The save comes first because toMenu() launches the game on it. It holds level 0 as won and
    // level 1 as the next one.
    QuestWindowTest() {
        writeSave(1, 0);
        toMenu();
        toMap();
    }
};

TEST_F(QuestWindowTest, AJarLevelWithoutANumberAsksForAllItsJars) {
    Content::boards()[1] = levelOf("goal jars all\n.2 .2 .2\n.2 .2 .2\n.2 .2 .1");
    // With 0 here the count has to come from the drawing: eight cells of 2 and one of 1 make 17.
    Content::boards()[1].victoryValue = 0;
    press({"2"});
    EXPECT_TRUE(shows("17") && shows("jar_full"));
}

/// The goal's frame is stretched with the stage, but its icon, its "X" and its count keep the width for their
/// height that they have on the phone that the art was drawn for.
TEST_F(QuestWindowTest, TheGoalKeepsItsShapeOnEveryStage) {
    struct Goal {
        std::string_view drawing;
        std::string_view icon;
        std::string_view count;
    };
    const std::array goals{
        Goal{"goal fruit apple 25\na k\nk a", "jablko", "25"},
        Goal{"goal jars 4\n.1 .1\n.1 .1", "jar_full", "4"},
        Goal{"goal mushrooms 6\nm a\nk b", "moving_object1", "6"},
        Goal{"goal bigjars 3\nJ J a\nJ J k\na k b", "big_jar_ico", "3"},
    };
    constexpr Size phone{720, 1280};
    for (const Goal& goal : goals) {
        const std::array shown{goal.icon, std::string_view("x"), goal.count};
        std::array<double, shown.size()> onAPhone{};
        for (const Size size :
             {phone, Size{1080, 2340}, Size{1440, 3200}, Size{1536, 2048}, Size{1280, 720}}) {
            SCOPED_TRACE(fmt::format("{} on {} x {}", goal.icon, size.width, size.height));
            quit();
            // The stage size is an option of the launch, so a running game can't take it; toMenu()
            // starts a new one with it.
            options.game.size = size;
            toMenu();
            toMap();
            Content::boards()[1] = levelOf(goal.drawing);
            press({"2"});
            for (std::size_t picture = 0; picture < shown.size(); ++picture) {
                const Rect bounds = boundsOf(shown[picture]);
                // The phone must stay first in the list: its ratios are the measure for the other
                // stages, which would otherwise be compared with 0.
                if (size == phone) onAPhone[picture] = bounds.width / bounds.height;
                EXPECT_NEAR(bounds.width / bounds.height, onAPhone[picture], 0.01 * onAPhone[picture])
                    << shown[picture];
            }
        }
    }
}

TEST_F(QuestWindowTest, WithNoLifeLeftPlayingGoesOnAfterAPurchase) {
    for (PremiumPackage* lives : PremiumManager::getPackages(PackageType::LIVE_TYPE))
        lives->count = 0;
    // Cancelling must lead back to the goal window, where the same button offers the purchase
    // again.
    press({"2", "butt_play_continue_OFF", "Cancel"});
    EXPECT_TRUE(shows("goals"));
    press({"butt_play_continue_OFF", "Buy"});
    game().wait(0.5);
    EXPECT_TRUE(shows("butt_main_pause_OFF"));
    EXPECT_FALSE(shows("goals"));
}

} // namespace
} // namespace quimbo
