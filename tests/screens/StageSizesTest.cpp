#include "engine/Runtime.h"
#include "support/ScreenTest.h"

#include <fmt/core.h>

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

} // namespace
} // namespace quimbo
