/*
 * Pays out star rewards, each at most once, and handles the daily reward. rewardsAdded runs
 * parallel to the config's starRewards, so both must have the same length and order.
 */
#include "engine/Runtime.h"
#include "external/premium/NumberUtil.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/PremiumState.h"

namespace quimbo {

bool PremiumManager::applyRewards(int starTotal) {
    PremiumState& state = premiumState();
    bool paid = false;
    for (std::size_t at = 0; at < state.config.starRewards.size(); ++at) {
        const StarReward& reward = state.config.starRewards[at];
        // Every threshold reached is checked, so a jump past several pays them all in one call.
        if (starTotal < reward.threshold || state.rewardsAdded[at]) continue;
        for (const std::string& id : reward.packageIds)
            if (PremiumPackage* package = getPackageById(id)) package->addPackage();
        state.rewardsAdded[at] = true;
        paid = true;
    }
    savePlayerPackages();
    return paid;
}

// Thresholds must ascend. With 10 and 25, a total of 12 gives {10, 25}, and 30 gives {25, 25},
// where equal ends mean that no reward is left.
StarRange PremiumManager::getLevelRange(int starTotal) {
    int low = 0;
    for (const StarReward& reward : premiumState().config.starRewards) {
        if (starTotal < reward.threshold) return {low, reward.threshold};
        low = reward.threshold;
    }
    return {low, low};
}

std::string PremiumManager::getDailyReward() {
    const std::vector<std::string>& ids = premiumState().config.dailyRewards;
    return ids.at(std::size_t(NumberUtil::getRandomIntWithinRange(0, int(ids.size()) - 1)));
}

bool PremiumManager::checkIfDailyRewardIsAvailable() {
    return displayDailyReward && dayText(now()) != premiumState().dailyRewardDay;
}

// Sets the day in memory; nothing is saved here.
void PremiumManager::noteDailyReward() {
    premiumState().dailyRewardDay = dayText(now());
}

} // namespace quimbo
