#pragma once

#include "engine/PerRun.h"

namespace quimbo {

/// The AdBuddiz advert network.
class AdBuddizSDK {
public:
    static inline RunValue<bool> inited;

    static void init();
    static void displayAd();
    static bool isAdReady();
};

} // namespace quimbo
