#pragma once

#include "engine/Signal.h"

#include <string>

namespace quimbo {

/// Watches whether a web address answers.
class ConnectivityMonitor {
public:
    virtual ~ConnectivityMonitor() = default;

    virtual void start(const std::string& probeAddress) = 0;

    /// False until it has been started.
    virtual bool available() const = 0;

    /// The first finding after the start, and every change of it.
    Signal<bool> onStatus;
};

} // namespace quimbo
