#pragma once

// The seams for the stores that this build is not sold in. A bridge that is filled in answers through
// IPurchaseCallback, and the grants and events follow by themselves.

#include "device/ServiceSettings.h"
#include "engine/PerRun.h"
#include "engine/Trace.h"

#include <string>
#include <vector>

namespace quimbo {

class InAppPurchaseSDKExtension {
public:
    static void init() {}
    static void dispose() {}
    static void makePurchase(const std::string& /*productId*/) {}
    static void getProductsInfo(const std::vector<std::string>& /*productIds*/,
                                const std::vector<std::string>& /*subscriptionIds*/) {}
    static void restoreTransactions() {}
};

class InAppAmazonPurchaseSDKExtension {
public:
    static void init() {}
    static void dispose() {}
    static void makePurchase(const std::string& /*productId*/) {}
    static void getProductsInfo(const std::vector<std::string>& /*productIds*/) {}
    static void restoreTransactions() {}
    static void log(std::string_view text) { trace(text); }
};

class InAppSamsungPurchaseSDKExtension {
public:
    static constexpr int IAP_MODE = 0;
    static const std::string& ITEM_GROUP_ID() {
        return serviceSettings().identifier("SAMSUNG_ITEM_GROUP_ID");
    }

    static void init() {}
    static void dispose() {}
    static void makePurchase(const std::string& /*itemId*/) {}
    static void restoreTransactions() {}
};

class InAppAppStorePurchaseSDKExtension {
public:
    static inline RunValue<bool> isSupported;

    static void init() {}
    static void makePurchase(const std::string& /*productId*/, int /*quantity*/ = 1) {}
    static void getProductsInfo(const std::vector<std::string>& /*productIds*/) {}
    static void restoreTransaction() {}
    static void pendingAllTransaction() {}
};

} // namespace quimbo
