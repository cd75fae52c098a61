#pragma once

#include "engine/Date.h"
#include "engine/LocalStore.h"
#include "engine/PerRun.h"
#include "external/premium/PremiumConfig.h"

namespace quimbo {

/// Throws BadData when the stored file holds no counts. The game always writes one for every package, so
/// such a file has lost them.
void checkStoredCounts(JsonView stored);

/// What the files of PremiumManager share. Nobody else includes this.
struct PremiumState {
    PremiumConfig config; ///< Its packages carry the owned counts.
    LocalStore store{"PLAYER_PACKAGES", checkStoredCounts};
    std::vector<bool> rewardsAdded; ///< By threshold.
    std::vector<std::string> grantedPurchases;
    std::string removedLiveId; ///< The package that the running level's life came from, or empty.

    // What has been given, written with the counts that hold it.
    std::string dailyRewardDay;          ///< Whose daily reward the counts hold, or PaymentManager::noDate.
    std::optional<Date> rechargeGranted; ///< See PremiumManager::rechargeGranted.
};

inline PremiumState& premiumState() {
    return perRun<PremiumState>();
}

} // namespace quimbo
