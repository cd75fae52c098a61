#include "content/Content.h"
#include "external/premium/PremiumManager.h"
#include "support/ScreenTest.h"

namespace quimbo {
namespace {

class QuestWindowTest : public ScreenTest {
protected:
    QuestWindowTest() {
        writeSave(1, 0);
        toMenu();
        toMap();
    }
};

TEST_F(QuestWindowTest, AJarLevelWithoutANumberAsksForAllItsJars) {
    Content::boards()[1] = levelOf("goal jars all\n.2 .2 .2\n.2 .2 .2\n.2 .2 .1");
    Content::boards()[1].victoryValue = 0;
    press({"2"});
    EXPECT_TRUE(shows("17") && shows("jar_full"));
}

TEST_F(QuestWindowTest, WithNoLifeLeftPlayingGoesOnAfterAPurchase) {
    for (PremiumPackage* lives : PremiumManager::getPackages(PackageType::LIVE_TYPE))
        lives->count = 0;
    press({"2", "butt_play_continue_OFF", "Cancel"});
    EXPECT_TRUE(shows("goals"));
    press({"butt_play_continue_OFF", "Buy"});
    game().wait(0.5);
    EXPECT_TRUE(shows("butt_main_pause_OFF"));
    EXPECT_FALSE(shows("goals"));
}

} // namespace
} // namespace quimbo
