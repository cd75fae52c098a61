#pragma once

#include "device/Extension.h"

namespace quimbo {

/// The Chartboost advert network. Before `init` it does nothing and answers false.
class Chartboost {
public:
    static void init();
    static void destroy();

    /// True on every Android device, whether or not anything is cached.
    static bool isAvailable();

    static void showInterstitial(const OptionalText& location = {});
    static void cacheInterstitial(const OptionalText& location = {});
    static void showMoreApps();
    static void cacheMoreApps();
    static void clearCache();
    static void clearImageCache();
    static bool hasCachedInterstitial(const OptionalText& location = {});
    static bool hasCachedMoreApps();
    static void recordPaymentTransaction(const std::string& sku, const std::string& title, double price,
                                         const std::string& currency, int quantity);
    static void trackEvent(const std::string& eventName);
    static void identityTrackingDisabledOnThisDevice(bool disabled);
    static void impressionsUseActivities(bool on);
    static bool backKeyPressed();
};

} // namespace quimbo
