/*
 * Plays up to the level gate on the map and checks what opens it: a wait that has run out, stars,
 * its own package or the switch that turns waiting off. The tests that play share
 * winLevelBeforeGate(), which wins the level with index 16 and returns to the map, so that the
 * gate before index 17 is met. They read the outcome from the screen and from the stored files,
 * and expectMarkerLetsIn() confirms a lasting opening. The last test builds LevelGate values
 * directly and needs no level played.
 */
#include "engine/Runtime.h"
#include "external/premium/LevelGate.h"
#include "support/LevelTest.h"
#include "support/ShopperTest.h"

namespace quimbo {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Map labels count from 1, so this is the level with index 17.
constexpr const char* marker = "18";
constexpr const char* gateDialog = "hourglass";
constexpr const char* startDialog = "goals";
constexpr const char* timeMessage = "The countdown is over.\n The next level is now available.";

class GateTest : public ShopperTest {
protected:
    /// Earns one star in the level before the first gate, and goes on to the map.
    void winLevelBeforeGate(int starsOfEarlierLevels = 1) {
        writeSave(16, starsOfEarlierLevels);
        launchToMap();
        LevelRecord level = levelOf("limit 1 moves\na a k a\nb p l x");
        level.victoryType = VictoryType::VICTORY_POINTS;
        level.victoryValue = level.firstStar = 1;
        // Out of reach of a single move, so the win earns exactly one star.
        level.secondStar = level.thirdStar = 1000000;
        game().level(16, level);
        // Turns the top row a a k a into a a a k, a match made with the only move.
        game().swap({3, 0}, {2, 0});
        for (int seconds = 0; seconds < 30 && !shows("butt_reload_OFF"); ++seconds)
            game().wait(1);
        press({"butt_ok_OFF"});
        game().wait(1);
    }

    bool waitIsRecorded() const {
        // Either field being set counts, so a false result proves that both were cleared.
        const json stored = readStored(transactionsFile);
        return stored.at("unlockDate") != "empty" || stored.at("unlockedLevel") != 0;
    }

    void expectMarkerLetsIn() {
        press({marker});
        EXPECT_TRUE(shows(startDialog));
        EXPECT_FALSE(waitIsRecorded());
    }
};

TEST_F(GateTest, OpensWhenItsWaitEndsAfterARelaunch) {
    winLevelBeforeGate();
    EXPECT_THAT(traces(), Contains("start free level notification: 120"));
    const Date won = *parseDate(readStored("save.json")["levels"][16]["dateFinished"].get<std::string>());
    const Date end = won + std::chrono::seconds(120);
    EXPECT_EQ(readStored(transactionsFile)["unlockDate"], dateText(end));
    EXPECT_EQ(readStored(transactionsFile)["unlockedLevel"], 17);

    launchToMap();
    press({marker});
    EXPECT_TRUE(shows("x 28"));
    // Leaves 62.5 s of the 120, shown as 1 minute and 2 seconds; the 63 s that follow overrun the
    // end by half a second.
    passTime(std::chrono::duration<double>(end - now()).count() - 62.5);
    EXPECT_TRUE(shows("0 day\n0 hour\n1 minute\n2 seconds\n"));
    passTime(63);
    EXPECT_FALSE(shows(gateDialog));
    EXPECT_FALSE(shows(timeMessage));
    EXPECT_TRUE(shows(startDialog));
    press({"butt_main_close_OFF"});
    expectMarkerLetsIn();
}

TEST_F(GateTest, OpensForStars) {
    winLevelBeforeGate(3);
    EXPECT_TRUE(shows("You're a jam superstar! You have\n enough stars to unlock a level."));
    press({"butt_play_continue_OFF"});
    expectMarkerLetsIn();
}

TEST_F(GateTest, OpensForItsOwnPackageButNotForACancelledPurchase) {
    winLevelBeforeGate();
    press({marker, "butt_play_continue_OFF", "Cancel"});
    buy("move_01");
    EXPECT_TRUE(shows(gateDialog));

    press({"butt_play_continue_OFF"});
    confirmPurchase();
    EXPECT_EQ(countOf(startDialog), 1);
    EXPECT_EQ(readStored("save.json")["packagesPurchased"], json{"quimbolevel17"});
    launchToMap();
    expectMarkerLetsIn();
}

TEST_F(GateTest, StaysShutWhenAnotherPurchaseLeftOverFromTheLastRunIsGranted) {
    winLevelBeforeGate();
    quit();
    writeStored(inventoryFile, R"({"owned": ["move_01"]})");
    launchToMap(false);
    // The gate's own purchase is pending when reconnect() lets the leftover through, so a dialog
    // that took any grant for its own would open here.
    press({marker, "butt_play_continue_OFF"});
    reconnect();
    EXPECT_TRUE(shows(gateDialog));
    EXPECT_FALSE(shows(startDialog));

    confirmPurchase();
    EXPECT_FALSE(shows(gateDialog));
    EXPECT_TRUE(shows(startDialog));
}

TEST_F(GateTest, OpensWhenWaitingIsSwitchedOff) {
    winLevelBeforeGate();
    press({marker, "recommend_OFF"});
    EXPECT_THAT(calls("url"), ElementsAre(testing::HasSubstr("more-games")));
    press({"butt_main_close_OFF", "star_progress_top", "waiting_off"});
    confirmPurchase();
    press({"butt_main_close_OFF"});
    expectMarkerLetsIn();
}

TEST_F(GateTest, OnlyAKnownWaitBeforeAPackageKeepsThePlayerOut) {
    launch();
    const std::chrono::hours hour(1);
    // The extra brackets keep the macro from splitting its argument at the commas in the braces.
    EXPECT_FALSE((LevelGate{17, now(), hour}.isOpen()));
    EXPECT_TRUE((LevelGate{17, now() - hour, hour}.isOpen()));
    EXPECT_TRUE((LevelGate{17, std::nullopt, hour}.isOpen()));
    EXPECT_TRUE((LevelGate{18, now(), hour}.isOpen()));
    EXPECT_TRUE((LevelGate{17, now() + hour, {}}.isOpen())) << "the clock was set back";
    EXPECT_EQ(LevelGate::of(64).unlockTime, 12 * hour);
}

} // namespace
} // namespace quimbo
