/*
 * Spends one use of each requested aid and records in three flags which kinds took effect. The
 * getters turn those flags into limits and bonuses, so they answer for the latest applyPremium.
 * With no flag set they give 0 or nullopt.
 */
#include "engine/Trace.h"
#include "external/premium/PremiumManager.h"

namespace quimbo {
namespace {

using enum PackageType;

/// Whichever package gave the use, the aid is as strong as the type's first.
const PremiumPackage& firstOf(PackageType type) {
    // The list is a temporary, but its pointers lead into the config, so the reference outlives
    // it. The type must have at least one package.
    return *PremiumManager::getPackages(type).front();
}

} // namespace

void PremiumManager::applyPremium(const std::vector<PackageType>& types) {
    resetLimits();
    for (const PackageType type : types) {
        // A type listed twice spends two uses if the player has them, yet its flag is merely set
        // again.
        PremiumPackage* package = getNotZeroPackageOfType(type);
        if (!package) {
            trace("proba odjecia od zerowej paczki o typie {}", int(type));
            continue;
        }
        package->removePackage();
        if (type == TIME_TYPE) timeLimit = true;
        if (type == MOVE_TYPE) moveLimit = true;
        if (type == PREMIUM_TYPE) bonusLimit = true;
    }
    savePlayerPackages();
}

void PremiumManager::resetLimits() {
    timeLimit = false;
    moveLimit = false;
    bonusLimit = false;
}

int PremiumManager::getLimit() {
    if (timeLimit) return firstOf(TIME_TYPE).value;
    return moveLimit ? firstOf(MOVE_TYPE).value : 0;
}

std::optional<GoalRange> PremiumManager::getBonus() {
    return bonusLimit ? firstOf(PREMIUM_TYPE).valueRange : std::nullopt;
}

std::optional<GoalRange> PremiumManager::getTimeBonus() {
    return bonusLimit ? firstOf(PREMIUM_TYPE).timeValueRange : std::nullopt;
}

} // namespace quimbo
