#include "external/payment/InAppAndroidPurchaseSDKExtension.h"

#include "device/Device.h"
#include "external/SDKConstants.h"
#include "external/payment/PaymentManager.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

using nlohmann::json;

struct Subscriptions : Owner {};

BillingService& billing() {
    return *device().billing;
}

IPurchaseCallback& callback() {
    return PaymentManager::instance();
}

bool isRunning() {
    return InAppAndroidPurchaseSDKExtension::isSupported && billing().isServiceRunning();
}

json recordOf(const std::string& itemId) {
    return {{"productId", itemId}};
}

json recordOf(const OwnedItem& item) {
    return {{"productId", item.itemId}, {"purchaseToken", item.token}};
}

void onItemDetailsLoaded(const std::vector<ItemDetails>& items) {
    json details = json::object();
    for (const ItemDetails& item : items)
        details[item.itemId] = {
            {"price", item.price}, {"productId", item.itemId}, {"price_currency_code", ""}};
    callback().onProductInfoReceived(json{{"details", details}}.dump());
}

void onPurchaseFailed(const BillingError& error) {
    callback().onPurchaseError(fmt::format("{} {}", error.number, error.message));
}

void onPurchaseSucceeded(const OwnedItem& item) {
    if (item.itemId == PaymentManager::NO_ADS_PACKAGE)
        callback().onPurchaseSuccess(recordOf(item.itemId).dump());
    else
        billing().loadPlayerInventory();
}

/// Consumes one item a pass, once its grant is on disk: so an exit at any moment leaves the item either owned
/// by the store or granted, and a grant that can't be written keeps it owned for the next pass. The pass that
/// finds none reports what stays owned.
void onInventoryLoaded(const BillingService::OwnedItems& owned) {
    PaymentManager::forgetConsumed(owned);
    json purchases = json::array();
    for (const OwnedItem& item : owned) {
        if (item.itemId != PaymentManager::NO_ADS_PACKAGE) {
            if (PaymentManager::instance().grantOwned(item)) billing().consumeItem(item.itemId);
            return;
        }
        purchases.push_back(recordOf(item.itemId));
    }
    callback().onRestoreInfoReceived(json{{"purchases", purchases}}.dump());
}

void onConsumeSucceeded(const OwnedItem& item) {
    callback().onPurchaseSuccess(recordOf(item).dump());
    billing().loadPlayerInventory();
}

} // namespace

void InAppAndroidPurchaseSDKExtension::init() {
    if (!device().billing || !billing().isSupported()) return;
    isSupported = true;
    billing().create();

    // The other five events need no answer: an item that wasn't consumed waits for the next pass.
    Owner& owner = perRun<Subscriptions>();
    billing().onItemDetailsLoaded.add(owner, onItemDetailsLoaded);
    billing().onPurchaseFailed.add(owner, onPurchaseFailed);
    billing().onPurchaseSucceeded.add(owner, onPurchaseSucceeded);
    billing().onInventoryLoaded.add(owner, onInventoryLoaded);
    billing().onConsumeSucceeded.add(owner, onConsumeSucceeded);
    billing().startBillingService(sdkConstants().GOOGLE_PLAY_KEY);
}

void InAppAndroidPurchaseSDKExtension::makePurchase(const std::string& productId) {
    if (isRunning()) billing().purchaseItem(productId);
}

void InAppAndroidPurchaseSDKExtension::getProductsInfo(const std::vector<std::string>& productIds) {
    if (isRunning()) billing().loadItemDetails(productIds);
}

void InAppAndroidPurchaseSDKExtension::restoreTransactions() {
    if (isRunning()) billing().loadPlayerInventory();
}

} // namespace quimbo
