#pragma once

#include "device/local/AdvertCard.h"
#include "device/local/LocalExtension.h"

#include <set>

namespace quimbo {

/// The native half of the advert extension.
class LocalChartboost : public LocalExtension {
public:
    explicit LocalChartboost(std::shared_ptr<AdvertCard> card)
        : LocalExtension(ExtensionId::chartboost), card_(std::move(card)) {}

private:
    /// An interstitial for one location, or the more-apps page, which has none.
    struct Placement {
        std::string location;

        bool isMoreApps() const { return location.empty(); }
        StatusEvent did(std::string_view what) const;
    };

    NativeValue handle(const NativeCall& call) override;
    NativeValue handleAdvert(const NativeCall& call);
    bool isOn(std::string_view switchName) const { return !switchedOff_.contains(switchName); }
    bool mayRequest(const Placement& placement) const;
    void cache(const Placement& placement);
    void show(const Placement& placement);

    std::shared_ptr<AdvertCard> card_;
    std::string appId_;
    std::string appSignature_;
    std::set<std::string, std::less<>> switchedOff_;
    std::set<std::string> cached_; ///< By location.
};

} // namespace quimbo
