#pragma once

#include "device/ConnectivityMonitor.h"

namespace quimbo {

/// A monitor that probes nothing: the stand-ins are reachable until somebody pulls the plug.
class LocalNetwork : public ConnectivityMonitor {
public:
    void start(const std::string& probeAddress) override;
    bool available() const override { return started_ && connected_; }

    void setConnected(bool connected);

private:
    Owner owner_;
    Handle firstReport_;
    bool started_ = false;
    bool connected_ = true;
};

} // namespace quimbo
