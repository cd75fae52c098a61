/*
 * Loads an interstitial and shows it on the shared card, either at once or on a later call.
 */
#include "device/local/LocalAdMob.h"

#include <nlohmann/json.hpp>

namespace quimbo {

void LocalAdMob::init(const std::string& adUnitId) {
    record("init", nlohmann::json::array({adUnitId}));
}

void LocalAdMob::loadInterstitial(const std::string& adUnitId, bool autoShow) {
    record("loadInterstitial", nlohmann::json::array({adUnitId, autoShow}));
    const auto received = [this, autoShow] {
        // An advert that shows itself is used up by showing, so autoShow leaves nothing ready for
        // showInterstitial().
        loaded_ = !autoShow;
        onReceived.dispatch(AdKind::Interstitial);
    };
    if (!autoShow)
        answerLater(received);
    else if (!card_->show("AdMob", received, {}))
        answerLater([this] { onFailedToReceive.dispatch(); });
}

void LocalAdMob::showInterstitial() {
    record("showInterstitial");
    // Keeps the advert loaded when the card is taken.
    if (loaded_ && card_->show("AdMob", {}, {})) loaded_ = false;
}

} // namespace quimbo
