#pragma once

#include "engine/Image.h"
#include "engine/PerRun.h"

namespace quimbo {

/// The partner rewards service and its button. It does nothing before `init`, and nothing at all where
/// the device doesn't have the partner's extension.
class GiftizSDKExtension {
public:
    static inline RunValue<bool> inited;

    static void init();

    /// The one button of the run, or null. Every main menu adds it with `addChild`, and takes it off again
    /// with `dispose`, which ends its tweens and listeners and leaves it fit for the next menu.
    static Image* giftizButton();

    static void activate();
    static void deactivate();
    static void missionComplete();
    static void buttonClicked();
    static void inAppPurchase(double value);
};

} // namespace quimbo
