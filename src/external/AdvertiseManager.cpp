/*
 * Starts the networks that belong to the platform and picks one for each advert. Full-screen and
 * rewarded adverts first pass mayAdvertise, which wants adverts not disabled and the internet
 * available. Android then splits one random draw by fixed thresholds, while iOS and rewarded
 * adverts gather the networks that are ready and draw among those. The instance and the flags
 * belong to a run, and init has to come first for full-screen adverts.
 */
#include "external/AdvertiseManager.h"

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Trace.h"
#include "external/AdBuddizSDK.h"
#include "external/AdvertSeams.h"
#include "external/Chartboost.h"
#include "external/FlurryAgent.h"
#include "external/NewAdMobExtension.h"
#include "external/SDKConstants.h"
#include "external/payment/PaymentManager.h"

#include <cmath>

namespace quimbo {
namespace {

// Of the draws, 20% fall to Chartboost, 50% to AdBuddiz and the remaining 30% to AdMob.
constexpr double chartboostBelow = 0.2;
constexpr double adBuddizBelow = 0.7;

struct Dispatcher {
    std::optional<AdvertiseManager> _instance;
};

bool mayAdvertise() {
    return !PaymentManager::adsDisabled() && PaymentManager::isInternetAvailable();
}

/// The first and the last are half as likely as each inner one.
template <class Start>
Start pickNetwork(const std::vector<Start>& ready) {
    // With three ready, a draw of 0.2 gives 0.4 and index 0, 0.5 gives index 1 and 0.8 gives 1.6
    // and index 2. The list must not be empty, as size() - 1 would wrap round.
    return ready[std::size_t(std::lround(looksRandom().next() * double(ready.size() - 1)))];
}

void showIOSAd() {
    std::vector<void (*)()> ready;
    if (AdMobExtension::isInterstitialReady()) ready.push_back(AdMobExtension::displayAd);
    if (AdBuddizSDK::isAdReady()) ready.push_back(AdBuddizSDK::displayAd);
    if (Heyzap::isDisplayAdAvailable()) ready.push_back(Heyzap::showIntersitialAd);
    if (IAD::isAdAvailable()) ready.push_back(IAD::showAd);
    if (!ready.empty()) pickNetwork(ready)();
}

} // namespace

AdvertiseManager* AdvertiseManager::instance() {
    auto& made = perRun<Dispatcher>()._instance;
    return made ? &*made : nullptr;
}

void AdvertiseManager::init() {
    if (!instance()) perRun<Dispatcher>()._instance.emplace();
    // dispose leaves this flag set, so a later init in the same run starts nothing again.
    if (_initialized) return;
    _initialized = true;
    _free = true;
    _free2Play = true;
    SamsungHub::init();
    if (isAndroidDevice()) {
        NewAdMobExtension::init();
        Chartboost::init();
        AdBuddizSDK::init();
    } else if (isIOSDevice()) {
        FlurryAgent::init();
        Heyzap::init(false);
        AdMobExtension::init();
        IAD::init();
        AdBuddizSDK::init();
    }
}

void AdvertiseManager::dispose() {
    VungleExtension::dispose();
    Chartboost::destroy();
    SamsungHub::dispose();
    AdMobExtension::dispose();
}

void AdvertiseManager::showFullScreenAd() {
    // Both flags are false until init has run, which stops the attempt here.
    if (!mayAdvertise() || !(_free || _free2Play)) return;
    SamsungHub::showFullScreenAd(sdkConstants().SAMSUNG_INVENTORY_ID);
    if (isAndroidDevice()) return showAndroidAd(looksRandom().next());
    if (isIOSDevice()) showIOSAd();
}

// AdMob also takes over when the drawn network isn't ready: a draw of 0.5 without an AdBuddiz
// advert goes there and doesn't try Chartboost.
void AdvertiseManager::showAndroidAd(double draw) {
    if (draw < chartboostBelow && Chartboost::isAvailable()) {
        trace("Chartboost Ad");
        Chartboost::showInterstitial();
    } else if (draw >= chartboostBelow && draw < adBuddizBelow && AdBuddizSDK::isAdReady()) {
        trace("AdBuddiz Ad");
        AdBuddizSDK::displayAd();
    } else {
        trace("Admob Ad");
        NewAdMobExtension::loadInterstitial(true);
    }
}

bool AdvertiseManager::showIncentivizedAd() {
    if (!mayAdvertise()) return false;
    std::vector<bool (*)()> ready;
    if ((isAndroidDevice() || isIOSDevice()) && Heyzap::isIncentivizedAdAvailable())
        ready.push_back(Heyzap::showIncentivizedAd);
    // An empty list answers false before pickNetwork is reached. Otherwise the network itself says
    // whether its advert started.
    return !ready.empty() && pickNetwork(ready)();
}

// Opens an analytics session on each gain of focus, as focustLost ends one on each loss.
void AdvertiseManager::focustGain() {
    FlurryAgent::init();
}

void AdvertiseManager::focustLost() {
    FlurryAgent::close();
}

} // namespace quimbo
