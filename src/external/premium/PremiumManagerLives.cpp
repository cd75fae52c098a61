/*
 * Takes a life when one is needed, and remembers which package it came from so that it can be
 * given back or written off. removeLive sets removedLiveId; then either addRemovedLive returns
 * that life or destroyRemovedLive forgets it. Both also tell the recharger that no free life is
 * held any more. The code relies on the config's order: the first life package is the free one.
 */
#include "core/Game.h"
#include "engine/Trace.h"
#include "external/lives/LiveRecharger.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/PremiumState.h"

#include <utility>

namespace quimbo {
namespace {

void tellRecharger(bool levelHoldsFreeLife) {
    Game::liveRecharger->inGame = levelHoldsFreeLife;
    Game::liveRecharger->startRecharge();
}

/// The life packages in the order in which they are spent.
PremiumManager::Packages spendingOrder() {
    const std::string& first = premiumState().config.firstLivesToBeSubtracted;
    PremiumManager::Packages lives = PremiumManager::getPackages(PackageType::LIVE_TYPE);
    if (first == "B") {
        // With packages free, small, large the order becomes small, large, free. The list must not
        // be empty, since begin() + 1 would then be out of range.
        std::rotate(lives.begin(), lives.begin() + 1, lives.end()); // The free lives go last.
    } else if (first != "A") {
        trace("niepoprawna wartosc firstLivesToBeSubtracted w premium.json");
        // With an empty order removeLive finds nothing to spend and returns false.
        lives.clear();
    }
    return lives;
}

} // namespace

PremiumPackage& PremiumManager::getFreeLivePackage() {
    return *getPackages(PackageType::LIVE_TYPE).at(0);
}

PremiumPackage& PremiumManager::getSmallestLivePackage() {
    return *getPackages(PackageType::LIVE_TYPE).at(1);
}

PremiumManager::Packages PremiumManager::getPremiumLivePackages() {
    Packages lives = getPackages(PackageType::LIVE_TYPE);
    lives.erase(lives.begin());
    return lives;
}

std::optional<Date> PremiumManager::rechargeGranted() {
    return premiumState().rechargeGranted;
}

void PremiumManager::noteRechargeGranted(std::optional<Date> periodEnd) {
    premiumState().rechargeGranted = periodEnd;
}

bool PremiumManager::removeLive() {
    for (PremiumPackage* package : spendingOrder()) {
        if (!package->hasAny()) continue;
        package->removePackage();
        premiumState().removedLiveId = package->id;
        // The package is compared by address, which works because both pointers lead into the same
        // config.
        if (package == &getFreeLivePackage()) tellRecharger(true);
        savePlayerPackages();
        return true;
    }
    return false;
}

void PremiumManager::addRemovedLive() {
    // The id is emptied as it is read, so a second call returns no second life.
    const std::string id = std::exchange(premiumState().removedLiveId, {});
    if (id.empty()) return;
    getPackageById(id)->addPackageToMax(1, PremiumPackage::mostUses);
    tellRecharger(false);
    savePlayerPackages();
}

// The count stays as removeLive left it, because the life was already subtracted there.
void PremiumManager::destroyRemovedLive() {
    tellRecharger(false);
    premiumState().removedLiveId.clear();
}

} // namespace quimbo
