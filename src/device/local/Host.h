#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quimbo {

/// What the stand-ins may use of the computer that they run on. Left empty, they use nothing.
struct Host {
    using Launcher = std::function<void(const std::vector<std::string>& command)>;

    Launcher launch;       ///< Starts a program with its arguments, if it is installed, and doesn't wait.
    bool mayProbe = false; ///< Whether the connectivity monitor may use the network.
};

} // namespace quimbo
