/*
 * Passes each store request to every bridge in turn; the bridges answer later through the
 * `IPurchaseCallback` methods of the one instance per run. `init` loads the package names and the
 * purchase records, starts the bridges and then watches the network. When a connection is reported
 * outside iOS, owned purchases are restored, but not before the graphics are loaded.
 */
#include "external/payment/PaymentManager.h"

#include "content/Content.h"
#include "device/Device.h"
#include "engine/Errors.h"
#include "engine/Runtime.h"
#include "external/payment/InAppAndroidPurchaseSDKExtension.h"
#include "external/payment/OtherStoreBridges.h"
#include "external/payment/RestoreWindow.h"

namespace quimbo {

PaymentManager& PaymentManager::instance() {
    return perRun<PaymentManager>();
}

// The names and records come before the bridges, because an answer makes `grantLasting` search the
// names and write the records. The network listener is added before `start`, so that it can't miss
// the first status.
void PaymentManager::init() {
    PaymentManager& manager = instance();
    manager.loadLevelPackages();
    loadTransactions();

    InAppPurchaseSDKExtension::init();
    InAppAmazonPurchaseSDKExtension::init();
    InAppSamsungPurchaseSDKExtension::init();
    InAppAndroidPurchaseSDKExtension::init();
    InAppAppStorePurchaseSDKExtension::init();

    device().connectivity->onStatus.add(manager.owner_,
                                        [&manager](bool /*available*/) { manager.onNetworkStatus(); });
    device().connectivity->start(serviceSettings().probeAddress);
}

void PaymentManager::dispose() {
    InAppPurchaseSDKExtension::dispose();
    InAppAmazonPurchaseSDKExtension::dispose();
    InAppSamsungPurchaseSDKExtension::dispose();
}

// A broken file is traced and leaves the list empty: the game still starts, but `grantLasting`
// then takes no product for a level package.
void PaymentManager::loadLevelPackages() {
    try {
        readBundleJsonIfPresent(LevelPackage::path, [this](JsonView file) {
            for (const LevelPackage& row : LevelPackage::listFromJson(file))
                levelPackageNames_.push_back(row.name);
        });
    } catch (const BadBundle& error) {
        trace("4:ERROR while loading json:{}", error.what());
    }
}

void PaymentManager::onNetworkStatus() {
    if (isIOSDevice() || !isInternetAvailable()) return;
    // A restore may grant a level package, and the save that is loaded afterwards would replace it.
    Signal<>& loaded = Content::events().graphicsLoaded;
    // The status may be reported several times while loading. The `has` check keeps one waiting
    // listener, which runs this whole method again and so also asks anew whether there is a
    // connection.
    if (Content::graphicsLoaded())
        restoreTransactions();
    else if (!loaded.has(owner_))
        loaded.addOnce(owner_, [this] { onNetworkStatus(); });
}

void PaymentManager::makePurchase(const std::string& productId) {
    InAppPurchaseSDKExtension::makePurchase(productId);
    InAppAmazonPurchaseSDKExtension::makePurchase(productId);
    InAppSamsungPurchaseSDKExtension::makePurchase(productId);
    InAppAndroidPurchaseSDKExtension::makePurchase(productId);
    InAppAppStorePurchaseSDKExtension::makePurchase(productId);
}

void PaymentManager::getProductsInfo(const std::vector<std::string>& productIds) {
    InAppPurchaseSDKExtension::getProductsInfo(productIds, {});
    InAppAmazonPurchaseSDKExtension::getProductsInfo(productIds);
    InAppAndroidPurchaseSDKExtension::getProductsInfo(productIds);
    InAppAppStorePurchaseSDKExtension::getProductsInfo(productIds);
}

void PaymentManager::restoreTransactions() {
    InAppPurchaseSDKExtension::restoreTransactions();
    InAppAmazonPurchaseSDKExtension::restoreTransactions();
    InAppSamsungPurchaseSDKExtension::restoreTransactions();
    InAppAndroidPurchaseSDKExtension::restoreTransactions();
    InAppAppStorePurchaseSDKExtension::restoreTransaction();
}

bool PaymentManager::isInternetAvailable() {
    return device().connectivity->available();
}

bool PaymentManager::isIOSDevice() {
    // The namespace is needed: the bare name would find this method and call itself without end.
    return quimbo::isIOSDevice();
}

// A currency that contains one of these signs is returned as the store wrote it, otherwise the
// code is. So "€" stays "€", while "zł" with the code "PLN" gives "PLN".
std::string PaymentManager::getProperCurrency(const ProductInfo& entry) {
    for (const char* sign : {"$", "£", "¥", "€"})
        if (entry.currency.find(sign) != std::string::npos) return entry.currency;
    return entry.currencyCode;
}

void PaymentManager::showRestoreWindowInfo(bool restored) {
    // Any earlier window goes first, so that two never lie on each other.
    hideRestoreWindowInfo();
    overlay().add<RestoreWindow>(restored);
}

void PaymentManager::hideRestoreWindowInfo() {
    if (RestoreWindow::window) RestoreWindow::window->dispose();
}

} // namespace quimbo
