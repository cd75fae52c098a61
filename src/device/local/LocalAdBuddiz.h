#pragma once

#include "device/AdvertServices.h"
#include "device/local/AdvertCard.h"

namespace quimbo {

/// Once asked to cache, it keeps one advert ready, and fetches the next when that one has been closed.
class LocalAdBuddiz : public AdBuddizService, private StandIn {
public:
    explicit LocalAdBuddiz(std::shared_ptr<AdvertCard> card) : StandIn("adbuddiz"), card_(std::move(card)) {}

    void setPublisherKey(const std::string& key) override;
    void cacheAds() override;
    bool isReadyToShowAd() const override { return cached_; }
    void showAd() override;

private:
    void fetch();

    std::shared_ptr<AdvertCard> card_;
    bool cached_ = false;
};

} // namespace quimbo
