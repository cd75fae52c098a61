#include "support/ScreenTest.h"

namespace quimbo {
namespace {

using MapTest = ScreenTest;

TEST_F(MapTest, DraggingIsGearedUpAndStopsAtThePicturesEdge) {
    writeSave(24, 0);
    toMenu();
    toMap();
    const auto drag = [this](Point by) {
        const Point from{360, 640};
        game().down(from);
        game().move(from + by);
        game().wait(0.5);
        game().up({-1, -1});
    };
    drag({5000, 5000});
    EXPECT_EQ(mapCorner(), (Point{0, 0}));
    drag({-10, -10});
    EXPECT_EQ(mapCorner(), (Point{-30, -20}));
}

TEST_F(MapTest, TheSignpostsLeadOverTheIslandsButNotPastTheLast) {
    writeSave(1, 0);
    toMenu();
    toMap();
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
    EXPECT_EQ(countOf("butt_bg"), 4);
}

} // namespace
} // namespace quimbo
