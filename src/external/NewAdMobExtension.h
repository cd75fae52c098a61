#pragma once

#include "engine/PerRun.h"

namespace quimbo {

/// AdMob's interstitials on Android.
class NewAdMobExtension {
public:
    static inline RunValue<bool> inited;

    static void init();

    /// With `autoShow` it shows itself when it has loaded, over whatever screen is showing then.
    static void loadInterstitial(bool autoShow = false);
    static void displayAd();
    static bool isAdReady();
};

} // namespace quimbo
