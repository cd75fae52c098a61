/*
 * Declares what the game asks of two advert networks, leaving the work to each port. Requests go
 * in through the virtual calls and results come back through the signals. Device holds each
 * service in a pointer that may be null, so callers check it first.
 */
#pragma once

#include "engine/Signal.h"

#include <string>

namespace quimbo {

class AdMobService {
public:
    enum class AdKind { Banner, Interstitial };

    // Device deletes the port's object through this base class, which needs a virtual destructor.
    virtual ~AdMobService() = default;

    virtual void init(const std::string& adUnitId) = 0;

    /// With `autoShow` the advert shows itself as soon as it has loaded.
    virtual void loadInterstitial(const std::string& adUnitId, bool autoShow) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    Signal<AdKind> onReceived;
    // Unlike onReceived, this carries no AdKind, so a listener can't tell from it which kind
    // failed.
    Signal<> onFailedToReceive;
};

class AdBuddizService {
public:
    virtual ~AdBuddizService() = default;

    virtual void setPublisherKey(const std::string& key) = 0;
    virtual void cacheAds() = 0;
    virtual bool isReadyToShowAd() const = 0;
    virtual void showAd() = 0;

    Signal<> onCached;
    Signal<> onShown;
    Signal<> onFailedToShow;
    Signal<> onClicked;
    Signal<> onHidden;
};

} // namespace quimbo
