#include "external/lives/LifeClaim.h"

#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/StarsBar.h"

namespace quimbo {
namespace {

bool takeLifeAndShowIt() {
    const bool taken = PremiumManager::removeLive();
    StarsBar::updateCurrent();
    return taken;
}

} // namespace

LifeClaim::LifeClaim(Owner& window, Paths paths) : paths_(std::move(paths)) {
    PaymentManager::instance().EVENT_PURCHASE_SUCCESS.add(
        window, [this](const std::string& productId) { onPurchaseSuccess(productId); });
}

void LifeClaim::playNormally() {
    takeLifeAndShowIt() ? paths_.onNormalPlay() : buyLives(true);
}

void LifeClaim::playWithAid() {
    PremiumManager::removeLive() ? paths_.onPremiumPlay() : buyLives(false);
}

void LifeClaim::buyLives(bool normalPlay) {
    isNormalPlay = normalPlay;
    PaymentManager::makePurchase(PremiumManager::getSmallestLivePackage().productId);
}

void LifeClaim::onPurchaseSuccess(const std::string& productId) {
    if (paths_.ignoresPurchases && paths_.ignoresPurchases()) return;
    if (!PremiumManager::getPackageByProductId(productId)) return;
    // An aid left over from an earlier run can be granted while no life is left. The window then waits on,
    // as after a cancelled purchase, or the level would be played for free.
    if (!takeLifeAndShowIt()) return;
    isNormalPlay ? paths_.onNormalPlay() : paths_.onPremiumPlay();
}

} // namespace quimbo
