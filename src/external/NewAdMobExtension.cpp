/*
 * Passes interstitial requests on to the device's AdMob service once `init` has found one. Without
 * it `inited` stays false, so loading and showing do nothing and `isAdReady` answers false.
 */
#include "external/NewAdMobExtension.h"

#include "device/Device.h"
#include "engine/Trace.h"
#include "external/SDKConstants.h"

namespace quimbo {
namespace {

// Owns the two subscriptions, as the class is all static and has no object to do it.
struct AdMobListeners : Owner {};

} // namespace

void NewAdMobExtension::init() {
    if (inited || !device().adMob) return;
    AdMobService& service = *device().adMob;
    service.init(sdkConstants().AD_MOB_ANDROID_AD_UNIT_ID);
    service.onReceived.add(perRun<AdMobListeners>(), [](AdMobService::AdKind kind) {
        if (kind == AdMobService::AdKind::Interstitial) trace("Interstitial has loaded");
    });
    service.onFailedToReceive.add(perRun<AdMobListeners>(), [] { trace("Ad failed to load."); });
    // The other methods use `adMob` unchecked on the strength of this flag.
    inited = true;
}

void NewAdMobExtension::loadInterstitial(bool autoShow) {
    if (inited) device().adMob->loadInterstitial(sdkConstants().AD_MOB_ANDROID_AD_UNIT_ID, autoShow);
}

void NewAdMobExtension::displayAd() {
    if (inited) device().adMob->showInterstitial();
}

bool NewAdMobExtension::isAdReady() {
    return inited && device().adMob->isInterstitialReady();
}

} // namespace quimbo
