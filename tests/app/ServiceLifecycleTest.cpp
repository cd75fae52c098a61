#include "android/utils/Base64.h"
#include "content/LyricsManager.h"
#include "core/Game.h"
#include "device/Device.h"
#include "engine/Errors.h"
#include "engine/Runtime.h"
#include "external/AdvertiseManager.h"
#include "external/Notifications.h"
#include "external/lives/LiveRecharger.h"
#include "external/partnerSDK/GiftizSDKExtension.h"
#include "external/premium/PremiumManager.h"
#include "external/social/Facebook.h"
#include "support/GameTest.h"

namespace quimbo {
namespace {

using namespace testing;

class ServiceLifecycleTest : public GameTest {
protected:
    // Runs before the body of each test, so even the first launch finds a stored save.
    ServiceLifecycleTest() { writeSave(3); }

    /// The calls to every service but the store, without the details of each notification.
    std::vector<std::string> wire() {
        std::vector<std::string> names;
        for (const Event& event : game().log().take()) {
            if (event.kind != Event::Kind::Service || event.text == "billing") continue;
            // The arguments are kept for these two calls because they carry the number and the
            // delay, as in "cancel[0]".
            if (event.call == "notificationManagerCancelScheduled")
                names.push_back("cancel" + event.arguments);
            else if (event.call == "notificationManagerScheduleLocal")
                names.push_back("schedule" + event.arguments);
            else if (event.call == "notificationManager" || !event.call.starts_with("notification"))
                names.push_back(event.call == "init" ? "init " + event.text : event.call);
        }
        return names;
    }
};

TEST_F(ServiceLifecycleTest, ServicesHearOfStartBackgroundReturnAndExitInOrder) {
    launch(0);
    EXPECT_THAT(wire(), ElementsAre("notificationManager", "init social"));
    // The launch with 0 and this second of waiting split the start in two, so that the early calls
    // can be checked apart from the later ones.
    game().wait(1);
    auto started = wire();
    // Takes "resume" out of the list, so neither its place nor its number of occurrences matters
    // here.
    std::erase(started, "resume");
    EXPECT_THAT(started, ElementsAre("init admob", "init com.vemkogames.extensions.chartboost",
                                     "setImpressionsUseActivities", "onCreate", "startSession", "onStart",
                                     "setPublisherKey", "cacheAds"));

    GiftizSDKExtension::init();
    wire();
    game().engine().deactivate();
    // The last argument is the delay in seconds: 172800 is 2 days, 604800 is 7, 1209600 is 14 and
    // 1814400 is 21.
    EXPECT_THAT(wire(), ElementsAre("pause", R"(schedule[0,"NS_NONE",0,null,172800])",
                                    R"(schedule[1,"NS_NONE",1,null,604800])",
                                    R"(schedule[2,"NS_NONE",2,null,1209600])",
                                    R"(schedule[3,"NS_NONE",3,null,1814400])", "endSession"));
    game().engine().activate();
    EXPECT_THAT(wire(), ElementsAre("resume", "startSession", "cancel[0]", "cancel[1]", "cancel[2]",
                                    "cancel[3]", "cancel[5]"));
    AdvertiseManager::dispose();
    game().engine().exit();
    EXPECT_THAT(wire(), ElementsAre("onStop", "onDestroy", "cancel[4]", "cancel[0]", "cancel[1]", "cancel[2]",
                                    "cancel[3]"));
}

TEST_F(ServiceLifecycleTest, LeavingWhileLivesRechargeSchedulesTheFullLivesNotice) {
    launch();
    PremiumManager::removeLive();
    PremiumManager::destroyRemovedLive();
    Game::liveRecharger->startRecharge();
    game().engine().deactivate();
    // The four reminders take the builder numbers 0 to 3, so this one gets 4. The delay of 1500
    // seconds is 25 minutes. The log still holds the calls of the start, so the list is only
    // searched for this entry.
    EXPECT_THAT(wire(), Contains(R"(schedule[4,"NS_NONE",5,null,1500])"));
}

// Leaves right after a launch without waiting. The reminders that the first test sees after its
// extra second must be absent here.
TEST_F(ServiceLifecycleTest, NothingIsScheduledBeforeTheTextsHaveLoaded) {
    launch(0);
    wire();
    game().engine().deactivate();
    EXPECT_THAT(wire(), ElementsAre("endSession"));
}

TEST_F(ServiceLifecycleTest, ANotificationCarriesItsTextsItsTimeAndAPng) {
    launch().log().take();
    Notifications::createMaxLivesNotification(90);
    const auto sent = calls(ExtensionId::android);
    // The time is in milliseconds, so 90 seconds add 90000. It is held as a double so that dump()
    // writes it in the same form as the call does.
    const json due = double(now().time_since_epoch().count() + 90000);
    ASSERT_THAT(
        sent, ElementsAre("notificationBuilder[0]", "notificationDefaults[0,1]",
                          "notificationTitle" + json{0, LyricsManager::text("notificationAllLifes1")}.dump(),
                          "notificationText" + json{0, LyricsManager::text("notificationAllLifes2")}.dump(),
                          "notificationSmallIcon[0,17301659]", "notificationAutoCancel[0,true]",
                          "notificationWhen[0," + due.dump() + "]", StartsWith("notificationLargeIcon[0,"),
                          R"(notificationManagerScheduleLocal[0,"NS_NONE",5,null,90])"));
    // Entry 7 is the large icon, and the assertion above guarantees that it exists. From its first
    // bracket on the text is a JSON array whose second element is the picture in Base64.
    const std::string picture = json::parse(sent[7].substr(sent[7].find('[')))[1];
    EXPECT_EQ(media().decodePng(Base64::decode(picture)).value().width, 96);
}

TEST_F(ServiceLifecycleTest, ANotificationOutlivesTheRunAndIsShownOnceWhenDueInTheBackground) {
    launch();
    Notifications::createMaxLivesNotification(100);
    // The second launch replaces the run that scheduled the notification, so whatever appears
    // later must have been carried over.
    launch().engine().deactivate();
    game().wait(90);
    EXPECT_THAT(traces(), Not(Contains(StartsWith("notification shown"))));
    // The first wait stops short of the 100 seconds, this one passes them, and the third would
    // reveal a second showing.
    game().wait(20);
    game().wait(20);
    EXPECT_THAT(traces(), ElementsAre("notification shown: " + LyricsManager::text("notificationAllLifes1")));
}

TEST_F(ServiceLifecycleTest, DamagedStandInFilesAreSetAside) {
    // Three different faults: a time given as text, JSON that breaks off, and a number where the
    // mission belongs. All are in place before the one launch, so none may stop the others from
    // being dealt with.
    const std::map<std::string, std::string> files{
        {"STAND_IN_NOTIFICATIONS.json", R"({"scheduled":[{"due":"soon"}]})"},
        {"STAND_IN_SOCIAL.json", "{"},
        {"STAND_IN_PARTNER.json", R"({"mission":7})"}};
    for (const auto& [name, bytes] : files)
        writeStored(name, bytes);
    launch();
    for (const auto& [name, bytes] : files)
        EXPECT_TRUE(exists(storagePath(name + ".corrupt"))) << name;
}

TEST_F(ServiceLifecycleTest, NoIdentifierIsTracedAndAMissingOneStopsTheStart) {
    const std::string path = "assets/json/others/services.json";
    json settings = readBundled(path);
    // The traces are collected over a start, a leave and a return, and none of their lines may
    // contain an identifier's value.
    launch().engine().deactivate();
    game().engine().activate();
    const auto lines = traces();
    for (const auto& identifier : settings["identifiers"])
        EXPECT_THAT(lines, Each(Not(HasSubstr(identifier.get<std::string>()))));

    // With a single identifier taken out of the bundle, the launch must throw instead of going on
    // without it.
    settings["identifiers"].erase("FLURRY_IOS_KEY");
    replaceInBundle(path, settings.dump());
    EXPECT_THROW(launch(), BadBundle);
}

TEST_F(ServiceLifecycleTest, WithoutADeviceNothingIsCalled) {
    // Has to be set before the launch. The calls that follow must then do nothing and, above all,
    // must not fail.
    options.game.device = DeviceKind::None;
    launch();
    GiftizSDKExtension::init();
    AdvertiseManager::showFullScreenAd();
    Facebook::logIn();
    openUrl("https://example.com/");
    game().engine().deactivate();
    game().engine().activate();
    game().wait(1);
    EXPECT_THAT(wire(), IsEmpty());
    EXPECT_EQ(GiftizSDKExtension::giftizButton(), nullptr);
}

} // namespace
} // namespace quimbo
