/*
 * Plays through sharing, the log-in and the partner's button as a player would, by pressing what
 * is on the screen. A share asked for before the log-in is held for an Owner and goes on only if
 * that owner still lives. The button tests check that pictures follow the state behind them.
 */
#include "engine/Runtime.h"
#include "external/partnerSDK/GiftizSDKExtension.h"
#include "external/social/Facebook.h"
#include "external/social/FacebookButton.h"
#include "external/social/SharePosts.h"
#include "support/GameTest.h"

namespace quimbo {
namespace {

using namespace testing;
using SocialTest = GameTest;
using PartnerTest = GameTest;

TEST_F(SocialTest, AShareWaitsForTheLogInOnceAndTheLogInLasts) {
    launch();
    Owner window;
    Facebook::shareAfterLogIn(window, scorePost(4, 980));
    press({"Cancel"});
    Facebook::shareAfterLogIn(window, scorePost(4, 980));
    press({"Log in"});
    // Levels count from 0 in the code and from 1 on the screen, so 4 reads as level 5.
    EXPECT_TRUE(shows("I scored 980 points in Quimbo's level 5 !"));
    press({"Post"});
    // Exactly one, so the share that was cancelled did not come along with the second.
    EXPECT_THAT(calls("analytics"), Contains(R"(logEvent["FacebookShare"])").Times(1));
    launch();
    EXPECT_TRUE(Facebook::isLogged());
}

TEST_F(SocialTest, AClosedWindowSharesNothing) {
    launch();
    {
        // Gone before the log-in is pressed: the log-in still succeeds, but the share is dropped.
        Owner window;
        Facebook::shareAfterLogIn(window, starPost(30));
    }
    press({"Log in"});
    EXPECT_TRUE(Facebook::isLogged());
    EXPECT_FALSE(shows("Post"));
}

TEST_F(SocialTest, TheButtonActsOnAReleaseInsideAndMayRebuildItself) {
    launch();
    auto& button = overlay().add<FacebookButton>("Before");
    // The handler rebuilds the button that is calling it, so the button must outlast its own
    // parts.
    button.recreate("Before", [&button] { button.recreate("After"); });
    game().down(button.bounds().centre());
    EXPECT_TRUE(shows("share_fb_ON"));
    game().up(stage().centre());
    EXPECT_FALSE(shows("share_fb_ON"));
    press({"Before", "After"});
    // A rebuild replaces the old parts; if it added to them, there would be more than two.
    EXPECT_EQ(button.children().size(), 2);
}

TEST_F(PartnerTest, TheButtonFollowsTheMissionAndTheNetwork) {
    launch();
    GiftizSDKExtension::init();
    const auto picture = [this] {
        // Gives the button time to notice a change before its picture is read.
        game().wait(0.25);
        return GiftizSDKExtension::giftizButton()->texture().name;
    };
    EXPECT_EQ(picture(), "giftiz_logo_png");
    GiftizSDKExtension::missionComplete();
    EXPECT_EQ(picture(), "giftiz_logo_badge_png");
    game().network(false);
    // Being offline outranks the finished mission, whose badge had been showing.
    EXPECT_EQ(picture(), "giftiz_logo_warning_png");
    game().network(true);
    sounds();
    GiftizSDKExtension::buttonClicked();
    EXPECT_THAT(sounds(), ElementsAre("gdk_plip_mp3"));
    press({"Close"});
    EXPECT_EQ(picture(), "giftiz_logo_png");
}

} // namespace
} // namespace quimbo
