/*
 * Plays the native side of the advert extension by matching call names. handle() deals with the
 * identity and the switches and passes the rest to handleAdvert(), which caches or shows a
 * placement. Results return as status events, while cached_ and switchedOff_ carry the state from
 * call to call.
 */
#include "device/local/LocalChartboost.h"

#include <fmt/core.h>

namespace quimbo {
namespace {

constexpr const char* defaultLocation = "Default";
constexpr std::string_view readsSwitch = "getShould";
constexpr std::string_view writesSwitch = "setShould";

} // namespace

// A placement without a location gives, for "CACHE", the code CHARTBOOST_DID_CACHE_MORE_APPS; the
// location travels as the second part of the event.
StatusEvent LocalChartboost::Placement::did(std::string_view what) const {
    return {fmt::format("CHARTBOOST_DID_{}_{}", what, isMoreApps() ? "MORE_APPS" : "INTERSTITIAL"), location};
}

NativeValue LocalChartboost::handle(const NativeCall& call) {
    if (call.name == "appID") return appId_;
    if (call.name == "appSignature") return appSignature_;
    // The rest of the name is the switch: "getShouldRequestInterstitial" reads
    // "RequestInterstitial".
    if (call.name.starts_with(readsSwitch)) return isOn(call.name.substr(readsSwitch.size()));

    if (call.name == "init") {
        appId_ = call.text(0);
        appSignature_ = call.text(1);
    } else if (call.name.starts_with(writesSwitch)) {
        const std::string name(call.name.substr(writesSwitch.size()));
        // Only switches that are off are stored, so one that was never set counts as on.
        switchedOff_.erase(name);
        if (!call.truth(0)) switchedOff_.insert(name);
    }
    return handleAdvert(call);
}

NativeValue LocalChartboost::handleAdvert(const NativeCall& call) {
    // A call without a text as its first argument means the default location.
    const Placement interstitial{asText(call.at(0)).value_or(defaultLocation)};
    const Placement moreApps;
    if (call.name == "hasCachedInterstitial") return cached_.contains(interstitial.location);
    if (call.name == "hasCachedMoreApps") return cached_.contains(moreApps.location);

    if (call.name == "cacheInterstitial") cache(interstitial);
    if (call.name == "cacheMoreApps") cache(moreApps);
    if (call.name == "showInterstitial") show(interstitial);
    if (call.name == "showMoreApps") show(moreApps);
    if (call.name == "clearCache") cached_.clear();
    return {};
}

bool LocalChartboost::mayRequest(const Placement& placement) const {
    return isOn(placement.isMoreApps() ? "RequestMoreApps" : "RequestInterstitial");
}

void LocalChartboost::cache(const Placement& placement) {
    if (!mayRequest(placement)) return reply(placement.did("FAIL_TO_LOAD"));
    answerLater([this, placement] {
        cached_.insert(placement.location);
        replyNow(placement.did("CACHE"));
    });
}

void LocalChartboost::show(const Placement& placement) {
    // Switched off, it does nothing and sends no event, unlike a failure to load.
    if (!isOn(placement.isMoreApps() ? "DisplayMoreApps" : "DisplayInterstitial")) return;
    const auto shown = [this, placement] {
        cached_.erase(placement.location);
        replyNow(placement.did("SHOW"));
    };
    const auto closed = [this, placement] {
        replyNow(placement.did("DISMISS"));
        replyNow(placement.did("CLOSE"));
    };
    // A cached advert may be shown even while requests are switched off; without one, showing
    // needs leave to request it.
    const bool obtainable = cached_.contains(placement.location) || mayRequest(placement);
    if (!obtainable || !card_->show("Chartboost", shown, closed)) reply(placement.did("FAIL_TO_LOAD"));
}

} // namespace quimbo
