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

/// A store that consumes before it reports a success names the purchase, which may have been granted already.
OwnedItem readPurchase(JsonView record) {
    const auto token = record.find("purchaseToken");
    return {readProductId(record), token ? token->asText() : ""};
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
    const auto purchase = readAnswer(text, readPurchase);
    if (!purchase) return;
    if (purchase->token.empty() || !PremiumManager::isGranted(purchase->token)) {
        grantLasting(purchase->itemId);
        grantUses(purchase->itemId);
        PremiumManager::savePlayerPackages();
    }
    EVENT_PURCHASE_SUCCESS.dispatch(purchase->itemId);
}

bool PaymentManager::grantOwned(const OwnedItem& item) {
    if (!PremiumManager::isGranted(item.token)) {
        grantLasting(item.itemId);
        grantUses(item.itemId);
        PremiumManager::noteGranted(item.token);
    }
    // A file that missed its part of the grant is written again, so that the answer speaks for all three. The
    // counts come last, in one write with the token that keeps them from being granted twice.
    const bool lasting = storeTransactions() && (Content::isPlayerDataStored() || Content::savePlayerData());
    return lasting && PremiumManager::savePlayerPackages();
}

void PaymentManager::forgetConsumed(const BillingService::OwnedItems& owned) {
    std::vector<std::string> tokens;
    for (const OwnedItem& item : owned)
        tokens.push_back(item.token);
    PremiumManager::keepGrants(tokens);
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

/// One product may be both a premium and a special package. The caller writes the counts, all in one.
void PaymentManager::grantUses(const std::string& productId) {
    PremiumPackage* package = PremiumManager::getPackageByProductId(productId);
    const PremiumSpecialPackage* special = PremiumManager::getSpecialPackageByProductId(productId);
    if (package) {
        package->addPackage();
        grantSwitches(*package);
        trace(package->toString());
    }
    if (special) {
        if (productId != WAITING_OFF) special->addPackage();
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
