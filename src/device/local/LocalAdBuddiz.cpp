/*
 * Runs the cycle of caching, showing and fetching again on the shared card, with cached_ as its
 * only state.
 */
#include "device/local/LocalAdBuddiz.h"

#include <nlohmann/json.hpp>

namespace quimbo {

void LocalAdBuddiz::setPublisherKey(const std::string& key) {
    record("setPublisherKey", nlohmann::json::array({key}));
}

void LocalAdBuddiz::cacheAds() {
    record("cacheAds");
    fetch();
}

void LocalAdBuddiz::showAd() {
    record("showAd");
    const auto shown = [this] {
        cached_ = false;
        onShown.dispatch();
    };
    const auto closed = [this] {
        onHidden.dispatch();
        fetch();
    };
    // A card that is busy leaves cached_ set, so a later showAd() can still use the same advert.
    if (!cached_ || !card_->show("AdBuddiz", shown, closed))
        answerLater([this] { onFailedToShow.dispatch(); });
}

void LocalAdBuddiz::fetch() {
    answerLater([this] {
        cached_ = true;
        onCached.dispatch();
    });
}

} // namespace quimbo
