/*
 * Declares an advert service that holds at most one interstitial and borrows the card it shares
 * for showing it.
 */
#pragma once

#include "device/AdvertServices.h"
#include "device/local/AdvertCard.h"

namespace quimbo {

class LocalAdMob : public AdMobService, private StandIn {
public:
    explicit LocalAdMob(std::shared_ptr<AdvertCard> card) : StandIn("admob"), card_(std::move(card)) {}

    void init(const std::string& adUnitId) override;
    void loadInterstitial(const std::string& adUnitId, bool autoShow) override;
    bool isInterstitialReady() const override { return loaded_; }
    void showInterstitial() override;

private:
    std::shared_ptr<AdvertCard> card_;
    // Set by a load without autoShow, and cleared once the card accepts the advert.
    bool loaded_ = false;
};

} // namespace quimbo
