/*
 * Connects the device's AdBuddiz service, if it has one, to the game: init sets the platform's
 * key, asks for adverts to be cached and traces the service's events. Showing an advert and asking
 * for readiness work only after that.
 */
#include "external/AdBuddizSDK.h"

#include "device/Device.h"
#include "engine/Trace.h"
#include "external/SDKConstants.h"

namespace quimbo {
namespace {

struct AdBuddizListeners : Owner {};

void traceEach(Signal<>& event, const char* line) {
    event.add(perRun<AdBuddizListeners>(), [line] { trace(line); });
}

} // namespace

void AdBuddizSDK::init() {
    // A second pass would add the listeners twice.
    if (inited || !device().adBuddiz) return;
    AdBuddizService& service = *device().adBuddiz;
    if (isAndroidDevice()) service.setPublisherKey(sdkConstants().ADBUDDIZ_ANDROID_KEY);
    if (isIOSDevice()) service.setPublisherKey(sdkConstants().ADBUDDIZ_IOS_KEY);
    service.cacheAds();
    traceEach(service.onCached, "AdBuddiz didCacheAd");
    traceEach(service.onShown, "AdBuddiz onDidShowAd");
    traceEach(service.onFailedToShow, "AdBuddiz onDidFailToShowAd");
    traceEach(service.onClicked, "AdBuddiz onDidClick");
    traceEach(service.onHidden, "AdBuddiz onDidHideAd");
    inited = true;
}

void AdBuddizSDK::displayAd() {
    // inited is set only once the service was found, so it also stands for the null test.
    if (inited) device().adBuddiz->showAd();
}

bool AdBuddizSDK::isAdReady() {
    return inited && device().adBuddiz->isReadyToShowAd();
}

} // namespace quimbo
