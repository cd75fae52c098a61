#pragma once

#include "engine/JsonView.h"
#include "external/premium/PremiumSpecialPackage.h"

namespace quimbo {

struct StarReward {
    int threshold = 0;
    std::vector<std::string> packageIds;
};

/// The contents of "premium.json".
struct PremiumConfig {
    static constexpr const char* path = "assets/json/others/premium.json";

    std::vector<PremiumPackage> packages;               ///< In id order: as text, ignoring letter case.
    std::vector<PremiumSpecialPackage> specialPackages; ///< Likewise.
    std::vector<StarReward> starRewards;                ///< Thresholds ascend.
    int maxLives = 0;
    int rechargeTime = 0;
    std::string firstLivesToBeSubtracted;
    std::vector<std::string> dailyRewards;
    int rewardsValue = 0;

    /// Throws BadData when the record has the wrong shape or lacks a package that the game relies on.
    static PremiumConfig fromJson(JsonView file);
};

} // namespace quimbo
