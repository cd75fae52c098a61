/*
 * Drives the map screen by touch and checks how far it scrolls, which markers are open and what
 * its buttons do. Each test writes the save before the game is started, then goes on to the map.
 * Scrolling is judged by mapCorner(), the picture's offset on the stage, and drag() moves the map
 * without tapping anything.
 */
#include "support/ScreenTest.h"

namespace quimbo {
namespace {

class MapTest : public ScreenTest {
protected:
    /// Lets go off the stage, so that no marker is tapped.
    void drag(Point by) {
        const Point from{360, 640};
        game().down(from);
        game().move(from + by);
        game().wait(0.5);
        game().up({-1, -1});
    }
};

TEST_F(MapTest, DraggingIsGearedUpAndStopsAtThePicturesEdge) {
    writeSave(24, 0);
    toMenu();
    toMap();
    drag({5000, 5000});
    EXPECT_EQ(mapCorner(), (Point{0, 0}));
    // Scrolling is geared 3 to 1 across and 2 to 1 down: 10 units of finger give 30 and 20.
    drag({-10, -10});
    EXPECT_EQ(mapCorner(), (Point{-30, -20}));
}

TEST_F(MapTest, TheSignpostsLeadOverTheIslandsButNotPastTheLast) {
    writeSave(1, 0);
    toMenu();
    toMap();
    // The last round expects island 2 again, as there is none to go on to.
    for (const int island : {1, 2, 2}) {
        game().swipe({700, 200}, {-5000, 5000});
        game().wait(0.5);
        press({"butt_next_island_OFF"});
        EXPECT_NO_THROW(mapCorner(island));
    }
}

TEST_F(MapTest, ALevelWithoutAFileStaysClosed) {
    writeSave(10, 0);
    removeFromBundle("assets/json/levels/data4.json");
    toMenu();
    toMap();
    // The missing file closes its own level and those after it, though ten are finished.
    EXPECT_EQ(countOf("butt_bg"), 4);
}

TEST_F(MapTest, ALockedMarkerGlidesTheMapBackToTheNewestLevel) {
    writeSave(24, 0);
    toMenu();
    toMap();
    const Point home = mapCorner();
    drag({-20, -20});
    const Point away = mapCorner();
    // Kept in a variable because the iterator found below points into it.
    const auto pictures = game().scene();
    const auto locked = std::ranges::find_if(pictures, [](const Picture& picture) {
        return picture.content == "butt_unactive_OFF" &&
               Rect{0, 200, 720, 800}.contains(picture.bounds.centre());
    });
    ASSERT_NE(locked, pictures.end());
    game().tap(locked->bounds.centre());
    game().wait(0.5);
    // Half-way through a glide of one second, a quadratic ease-out has covered 1 - 0.5 * 0.5 =
    // 0.75 of the way.
    EXPECT_NEAR(mapCorner().x, away.x + 0.75 * (home.x - away.x), 0.01);
    game().wait(0.5);
    EXPECT_EQ(mapCorner(), home);
}

TEST_F(MapTest, TheRemoveAdsButtonBlinksOnAfterACancelAndGoesOnceBought) {
    writeSave(1, 0);
    launch();
    press({"butt_main_exit_OFF"}); // Declines the daily reward.
    toMap();
    press({"remove_ads_OFF"});
    game().wait(1);
    press({"Cancel"});
    EXPECT_TRUE(shows("remove_ads_ON"));
    game().wait(0.5);
    press({"remove_ads_OFF", "Buy"});
    EXPECT_FALSE(shows("remove_ads_OFF") || shows("remove_ads_ON"));
    press({"butt_main_exit_OFF"});
    game().wait(1);
    EXPECT_FALSE(shows("Close")) << "no advert comes with the menu";
}

} // namespace
} // namespace quimbo
