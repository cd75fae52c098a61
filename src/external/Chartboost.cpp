/*
 * Passes the game's Chartboost calls on to an extension object that exists from the first init of
 * a run. Until then calls are dropped and questions answered with false. init creates the
 * extension and its notifier, then takes the extension through its start in a fixed order, and
 * destroy takes it through stop and destruction.
 */
#include "external/Chartboost.h"

#include "chartboost/ChartboostExtension.h"
#include "device/Device.h"
#include "external/SDKConstants.h"
#include "external/callbacks/ChartboostNotifier.h"

namespace quimbo {

namespace {

// The extension is given a plain pointer to the notifier. Members are destroyed in reverse order,
// so the extension goes first and its pointer stays valid for as long as it lives.
struct ChartboostState {
    std::optional<ChartboostNotifier> _chartboostNotifier;
    std::optional<ChartboostExtension> _chartboostExtension;
};

std::optional<ChartboostExtension>& bridge() {
    return perRun<ChartboostState>()._chartboostExtension;
}

} // namespace

void Chartboost::init() {
    // A repeated init replaces the extension and the notifier with new ones.
    ChartboostExtension& extension = bridge().emplace();
    ChartboostNotifier& notifier = perRun<ChartboostState>()._chartboostNotifier.emplace();
    extension.init(sdkConstants().CHARTBOOST_ANDROID_APP_ID, sdkConstants().CHARTBOOST_ANDROID_APP_SIGNATURE);
    // The listener is set before the session starts, so it is there for whatever the session
    // reports.
    extension.setChartboostListener(&notifier);
    extension.impressionsUseActivities(true);
    extension.onCreate();
    extension.startSession();
    extension.onStart();
}

void Chartboost::destroy() {
    // Nothing to stop if init never ran, as on iOS, where AdvertiseManager calls destroy all the
    // same. The extension object itself is kept, so later calls still reach it.
    if (!bridge()) return;
    bridge()->onStop();
    bridge()->onDestroy();
}

bool Chartboost::isAvailable() {
    // AdvertiseManager's draws below 0.2 therefore go to Chartboost on Android even with nothing
    // cached.
    return isAndroidDevice();
}

void Chartboost::showInterstitial(const OptionalText& location) {
    if (bridge()) bridge()->showInterstitial(location);
}

void Chartboost::cacheInterstitial(const OptionalText& location) {
    if (bridge()) bridge()->cacheInterstitial(location);
}

void Chartboost::showMoreApps() {
    if (bridge()) bridge()->showMoreApps();
}

void Chartboost::cacheMoreApps() {
    if (bridge()) bridge()->cacheMoreApps();
}

void Chartboost::clearCache() {
    if (bridge()) bridge()->clearCache();
}

void Chartboost::clearImageCache() {
    if (bridge()) bridge()->clearImageCache();
}

bool Chartboost::hasCachedInterstitial(const OptionalText& location) {
    return bridge() && bridge()->hasCachedInterstitial(location);
}

bool Chartboost::hasCachedMoreApps() {
    return bridge() && bridge()->hasCachedMoreApps();
}

void Chartboost::recordPaymentTransaction(const std::string& sku, const std::string& title, double price,
                                          const std::string& currency, int quantity) {
    if (bridge()) bridge()->recordPaymentTransaction(sku, title, price, currency, quantity);
}

void Chartboost::trackEvent(const std::string& eventName) {
    if (bridge()) bridge()->trackEvent(eventName);
}

void Chartboost::identityTrackingDisabledOnThisDevice(bool disabled) {
    if (bridge()) bridge()->identityTrackingDisabledOnThisDevice(disabled);
}

void Chartboost::impressionsUseActivities(bool on) {
    if (bridge()) bridge()->impressionsUseActivities(on);
}

bool Chartboost::backKeyPressed() {
    // False without an extension, otherwise the extension's own answer.
    return bridge() && bridge()->onBackPressed();
}

} // namespace quimbo
