#pragma once

#include "device/SocialService.h"

namespace quimbo {

/// The build's settings for the outside services.
struct ServiceSettings {
    static constexpr const char* path = "assets/json/others/services.json";

    /// Reads the file. Throws BadBundle when it is missing or damaged.
    ServiceSettings();

    /// Throws BadBundle when the file has no such identifier.
    const std::string& identifier(const std::string& name) const;

    std::string probeAddress; ///< Empty: the services count as always reachable, and nothing is sent.
    std::string timeServer;
    FeedPost testShare; ///< What the player-state panel shares.

private:
    std::map<std::string, std::string> identifiers_;
};

const ServiceSettings& serviceSettings();

} // namespace quimbo
