#include "content/Content.h"
#include "engine/Errors.h"
#include "engine/Trace.h"
#include "external/Notifications.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/StarWindow.h"

#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

/// The whole text is read before anything is granted, so a bad one grants nothing at all.
template <class Result>
std::optional<Result> readAnswer(const std::string& text, Result (*read)(JsonView)) {
    try {
        return read(JsonView(parseJson(text)));
    } catch (const BadData& error) {
        trace("the store's answer can't be understood: {}", error.what());
        return std::nullopt;
    }
}

std::string readProductId(JsonView record) {
    return record["productId"].asText();
}

std::vector<RestoredPurchase> readPurchases(JsonView answer) {
    std::vector<RestoredPurchase> purchases;
    if (const auto list = answer.find("purchases"))
        for (const JsonView record : list->items())
            purchases.push_back({readProductId(record)});
    return purchases;
}

} // namespace

void PaymentManager::onProductInfoReceived(const std::string& text) {
    if (const auto list = readAnswer(text, ProductInfo::listFromJson))
        EVENT_PRODUCT_INFO_RECEIVED.dispatch(*list);
}

void PaymentManager::onPurchaseSuccess(const std::string& text) {
    const auto productId = readAnswer(text, readProductId);
    if (!productId) return;
    grantLasting(*productId);
    grantUses(*productId);
    EVENT_PURCHASE_SUCCESS.dispatch(*productId);
}

void PaymentManager::onRestoreInfoReceived(const std::string& text) {
    trace("restoring transactions");
    const auto purchases = readAnswer(text, readPurchases);
    if (!purchases) return;
    for (const RestoredPurchase& purchase : *purchases)
        grantLasting(purchase.productId);
    if (isIOSDevice()) showRestoreWindowInfo(!purchases->empty());
    EVENT_RESTORE_INFO_RECEIVED.dispatch(*purchases);
}

/// What is the same however often it is granted, and so may be restored.
void PaymentManager::grantLasting(const std::string& productId) {
    if (productId == NO_ADS_PACKAGE) disableAds();
    if (std::ranges::count(levelPackageNames_, productId) > 0) {
        addPackage(productId);
        Content::addPackage(productId);
        setChangesAfterPurchases();
    }
}

/// One product may be both a premium and a special package.
void PaymentManager::grantUses(const std::string& productId) {
    PremiumPackage* package = PremiumManager::getPackageByProductId(productId);
    const PremiumSpecialPackage* special = PremiumManager::getSpecialPackageByProductId(productId);
    if (package) {
        package->addPackage();
        grantSwitches(*package);
        PremiumManager::savePlayerPackages();
        trace(package->toString());
    }
    if (special) {
        if (productId != WAITING_OFF) {
            special->addPackage();
            PremiumManager::savePlayerPackages();
        }
        grantSwitches(*special);
        trace(special->toString());
    }
}

void PaymentManager::grantSwitches(const Offer& offer) {
    if (offer.removeAds) disableAds();
    if (offer.removePremiumLevels) {
        disablePremiumLevels();
        setChangesAfterPurchases();
    }
}

void PaymentManager::setChangesAfterPurchases() {
    StarWindow::levelToUnlock = StarWindow::none;
    StarWindow::mapIdWithLevelToUnlock = StarWindow::none;
    StarWindow::displayWindowIfPlayerHasStars = false;
    saveUnlockDate(noDate);
    saveUnlockedLevel(0);
    Notifications::cancelFreeLevelNotification();
}

} // namespace quimbo
