#pragma once

#include "device/UrlOpener.h"
#include "device/local/Host.h"
#include "device/local/StandIn.h"

namespace quimbo {

/// Hands web addresses to the desktop's browser. Any other kind of address is refused.
class LocalUrlOpener : public UrlOpener, private StandIn {
public:
    explicit LocalUrlOpener(Host::Launcher launch) : StandIn("url"), launch_(std::move(launch)) {}

    void open(const std::string& url) override;

private:
    Host::Launcher launch_;
};

} // namespace quimbo
