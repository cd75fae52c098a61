#pragma once

#include "device/Device.h"
#include "engine/PerRun.h"

namespace quimbo {

/// Starts the advert networks, and shows a full-screen advert from one of them drawn at random.
class AdvertiseManager {
public:
    static constexpr std::string_view EVENT_INCENTIVIZED_AD_COMPLETE = "EVENT_INCENTIVIZED_AD_COMPLETE";
    static constexpr std::string_view EVENT_INCENTIVIZED_AD_INCOMPLETE = "EVENT_INCENTIVIZED_AD_INCOMPLETE";

    /// How a rewarded advert ended: one of the two names.
    Signal<std::string_view> onEvent;

    /// Null before the first `init`.
    static AdvertiseManager* instance();

    /// Acts only the first time in a run.
    static void init();
    static void dispose();

    /// One attempt. Nothing happens offline, with adverts removed or before `init`.
    static void showFullScreenAd();

    /// The attempt on Android for a draw in [0, 1).
    static void showAndroidAd(double draw);

    /// True when a rewarded advert was started.
    static bool showIncentivizedAd();

    static void focustGain();
    static void focustLost();

    static bool isAndroidDevice() { return quimbo::isAndroidDevice(); }
    static bool isIOSDevice() { return quimbo::isIOSDevice(); }

private:
    static inline RunValue<bool> _initialized;
    static inline RunValue<bool> _free;
    static inline RunValue<bool> _free2Play;
};

} // namespace quimbo
