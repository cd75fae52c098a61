#include "support/ShopperTest.h"

namespace quimbo {
namespace {

constexpr const char* startDialog = "goals";
constexpr const char* resultWindow = "butt_reload_OFF";
constexpr const char* levelScreen = "butt_main_pause_OFF";

/// A player whose purchase of extra moves was cut short by the end of the last run. The store grants it
/// when the network comes back, to whatever window is open then.
class LifeClaimTest : public ShopperTest {
protected:
    void launchOfflineOwing(const Counts& counts) {
        writeCounts(counts);
        writeStored(inventoryFile, R"({"owned": ["move_01"]})");
        launchToMap(false);
    }
};

TEST_F(LifeClaimTest, AnAidGrantedWithNoLifeLeftLeavesTheStartDialogWaiting) {
    launchOfflineOwing({});
    press({"butt_ok_OFF", "2"});
    reconnect();
    EXPECT_TRUE(shows(startDialog));
    EXPECT_FALSE(shows(levelScreen));
    EXPECT_EQ(storedCounts(), (Counts{{"move 01", 2}}));

    press({"butt_play_continue_OFF"});
    confirmPurchase();
    EXPECT_TRUE(shows(levelScreen));
    EXPECT_EQ(storedCounts(), (Counts{{"live 02", 4}, {"move 01", 2}}));
}

TEST_F(LifeClaimTest, AnAidGrantedAfterTheLastLifeWasLostRestartsNothing) {
    launchOfflineOwing({{"live 01", 1}});
    press({"2", "butt_play_continue_OFF", "butt_main_pause_OFF", "butt_main_exit_OFF"});
    game().wait(1);
    press({"butt_ok_OFF"});
    reconnect();
    EXPECT_TRUE(shows(resultWindow));
    EXPECT_FALSE(shows(levelScreen));

    press({resultWindow});
    confirmPurchase();
    EXPECT_TRUE(shows(levelScreen));
    EXPECT_EQ(storedCounts(), (Counts{{"live 02", 4}, {"move 01", 2}}));
}

} // namespace
} // namespace quimbo
