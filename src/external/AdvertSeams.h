#pragma once

// The advert networks that this build doesn't have. A build that has one fills in its class.

#include <string>

namespace quimbo {

/// AdMob on iOS.
class AdMobExtension {
public:
    static void init() {}
    static void dispose() {}
    // Must be true before displayAd is put up for the draw.
    static bool isInterstitialReady() { return false; }
    static void displayAd() {}
};

class Heyzap {
public:
    static void init(bool /*initialized*/) {}
    static void fetchVideoAd() {}
    static bool isVideoAdAvailable() { return false; }
    static void showVideoAd() {}
    static void hideVideoAd() {}
    static void fetchIncentivizedAd() {}
    // AdvertiseManager takes this by address as a bool function without parameters, and its answer
    // becomes the result of the whole attempt.
    static bool showIncentivizedAd() { return false; }
    static void hideIncentivizedAd() {}
    static bool isIncentivizedAdAvailable() { return false; }
    static void showIntersitialAd() {}
    static void hideIntersititalAd() {}
    static bool isInterstitialAdAvailable() { return false; }
    static bool isDisplayAdAvailable() { return false; }
};

class VungleExtension {
public:
    static void init(bool /*initialized*/ = true) {}
    static void dispose() {}
    static void displayAdvert() {}
    static bool displayIncentivizedAdvert() { return false; }
    static bool isDisplayAdAvailable() { return false; }
};

class IAD {
public:
    static void init() { load(); }
    static void showAd() {}
    static bool isAdAvailable() { return false; }

private:
    static void load() {}
};

class SamsungHub {
public:
    static void init() {}
    static void dispose() {}
    // Called in each permitted full-screen attempt, before the platform's own network is chosen.
    static void showFullScreenAd(const std::string& /*inventoryID*/) {}
};

} // namespace quimbo
