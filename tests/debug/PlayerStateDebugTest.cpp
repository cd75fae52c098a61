/*
 * Drives the debug panel by its button labels and checks what each press does to the save, the
 * premium counts and the social service. The fixture opens the panel before every test, so the
 * tests begin with its buttons on show.
 */
#include "debug/PlayerStateDebug.h"

#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "external/premium/PremiumManager.h"
#include "support/GameTest.h"

#include <fstream>

namespace quimbo {
namespace {

class PlayerStateDebugTest : public GameTest {
protected:
    PlayerStateDebugTest() {
        writeSave(3);
        // launch(0) lets no game time pass, so both flags are set before the menu first runs.
        launch(0);
        PlayerStateDebug::debugMode = true;
        PremiumManager::displayDailyReward = false;
        game().wait(0.25);
        press({"Quimbo_logo_menu"});
    }
};

TEST_F(PlayerStateDebugTest, OnlyASoundCopyReplacesTheSave) {
    const json save = readStored("save.json");
    // The first press finds no copy to load, and must leave the save alone before Save PS makes
    // one.
    press({"Load PS", "Save PS"});
    EXPECT_EQ(readStored("save.json"), save);
    writeStored("save.json", "{}");
    press({"Load PS"});
    EXPECT_EQ(readStored("save.json"), save);
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // next press.
    std::ofstream(platform().documentsFolder / "Quimbo_PS.json") << "[1]";
    press({"Load PS"});
    EXPECT_EQ(readStored("save.json"), save);
}

TEST_F(PlayerStateDebugTest, HandsOutAidsAndLivesAndReachesTheSocialService) {
    const int lives = PremiumManager::countOfType(PackageType::LIVE_TYPE);
    press({"Add Lives"});
    EXPECT_GT(PremiumManager::countOfType(PackageType::LIVE_TYPE), lives);
    press({"Add Premium"});
    EXPECT_GE(PremiumManager::countOfType(PackageType::MOVE_TYPE), 50);

    press({"Facebook Log In", "Log in"});
    EXPECT_TRUE(shows("log out"));
    press({"Share On Facebook", "Cancel", "Invite Friends On Facebook", "Cancel", "Facebook Log Out"});
    EXPECT_TRUE(shows("log in"));
    EXPECT_THAT(calls("social"), testing::Contains(testing::HasSubstr("Kiwi")));
}

} // namespace
} // namespace quimbo
