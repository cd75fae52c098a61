/*
 * Takes a shopping player through the launch, the daily reward and the star reward, and reads the
 * star bar and the analytics log. `launchToMap()` builds on `launchToMenu()`, and both close a
 * window only if it is there, so they suit saves with and without a reward.
 */
#include "support/ShopperTest.h"

#include "external/payment/PaymentManager.h"

namespace quimbo {

void ShopperTest::launchToMenu(bool online) {
    launch(0);
    // The network has to go before the game runs its first moments, in which it would reach the
    // store.
    if (!online) game().network(false);
    game().wait(0.25);
    PaymentManager::disableAds();
    if (shows("sloik_big_ico")) press({"butt_main_exit_OFF"});
}

void ShopperTest::launchToMap(bool online) {
    launchToMenu(online);
    press({"butt_play_game_OFF"});
    if (shows("share")) press({"butt_play_continue_OFF"});
}

std::vector<std::string> ShopperTest::starsBarCounts() {
    std::vector<std::string> counts;
    for (const Picture& picture : game().scene())
        if (picture.isText && picture.content.starts_with('x')) counts.push_back(picture.content);
    return counts;
}

std::vector<std::string> ShopperTest::analytics() {
    std::vector<std::string> names;
    for (const Event& event : game().log().take())
        if (event.kind == Event::Kind::Service && event.text == "analytics" && event.call == "logEvent")
            names.push_back(json::parse(event.arguments).at(0));
    return names;
}

} // namespace quimbo
