#pragma once

#include "device/local/StandIn.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace quimbo {

/// The house advert that stands in for every network's. They share one, so that only one is ever up.
class AdvertCard {
public:
    /// Shows it in a moment. False, and no call back, while another is up or on its way.
    bool show(const std::string& network, std::function<void()> onShown, std::function<void()> onClosed);

private:
    void open(const std::string& network, const std::function<void()>& onClosed);

    Owner owner_;
    Ref<Sprite> current_;
    std::size_t shownCount_ = 0;
};

} // namespace quimbo
