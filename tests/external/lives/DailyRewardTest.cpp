/*
 * Checks when the daily reward's jar appears in the menu and when tapping it adds to the stored
 * lives. A reward needs both a new day and a run that has not given one yet, so the tests skip
 * days, revisit the menu and launch again in different orders.
 */
#include "support/ShopperTest.h"

namespace quimbo {
namespace {

constexpr const char* jar = "sloik_big_ico";
constexpr double day = 24 * 60 * 60;

class DailyRewardTest : public ShopperTest {
protected:
    DailyRewardTest() {
        // Fixes the reward before any launch reads it, so the expected counts do not hang on the
        // shipped data.
        patchBundle("assets/json/others/premium.json", "/lives/0/dailyRewards", {"live 200"});
    }

    void revisitMenu() { press({"butt_play_game_OFF", "butt_main_exit_OFF"}); }
};

TEST_F(DailyRewardTest, IsGivenOnceADayAndOnceARun) {
    launch();
    ASSERT_EQ(countOf(jar), 4);
    for (const Picture& picture : game().scene())
        if (picture.content == jar) game().tap(picture.bounds.centre());
    game().wait(1.7);
    EXPECT_EQ(countOf("heart"), 1);
    // Tapping all four jars gives 2, the same as the single tap later that brings the count to 4.
    EXPECT_EQ(storedCounts(), (Counts{{"live 01", 5}, {"live 200", 2}}));
    game().wait(0.1);
    EXPECT_FALSE(shows(jar));

    launch();
    EXPECT_FALSE(shows(jar));
    game().skip(day);
    revisitMenu();
    ASSERT_TRUE(shows(jar)) << "midnight has passed in a run without a reward";
    if (shows("Close")) press({"Close"});
    press({jar});
    game().wait(2);
    EXPECT_EQ(storedCounts()["live 200"], 4);

    // A new day alone is not enough, as this run has given its reward; the launch below brings the
    // jar back.
    game().skip(day);
    revisitMenu();
    EXPECT_FALSE(shows(jar));
    launch();
    EXPECT_TRUE(shows(jar));
}

TEST_F(DailyRewardTest, LeavingDuringTheFadeGrantsNothingAndItComesBack) {
    launch();
    // Leaves straight after the tap, before anything is granted; the wait then outlasts the 1.7 s
    // by which the other test finds it stored.
    press({jar, "butt_main_exit_OFF"});
    game().wait(2);
    EXPECT_FALSE(shows(jar));
    EXPECT_EQ(storedCounts(), (Counts{{"live 01", 5}}));
    revisitMenu();
    EXPECT_EQ(countOf(jar), 4);
}

} // namespace
} // namespace quimbo
