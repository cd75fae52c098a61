#pragma once

#include "external/premium/PremiumPackage.h"

#include <vector>

namespace quimbo {

/// Several premium packages sold as one. It has no count of its own.
struct PremiumSpecialPackage : Offer {
    std::vector<std::string> content; ///< Ids of premium packages; unknown ones are skipped.

    /// Grants each content package `capacity` times.
    void addPackage() const;

    std::vector<PremiumPackage*> getContentPackages() const;
    std::string toString() const;
};

} // namespace quimbo
