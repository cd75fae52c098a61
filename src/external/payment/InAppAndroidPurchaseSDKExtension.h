#pragma once

#include "engine/PerRun.h"

#include <string>
#include <vector>

namespace quimbo {

/// The bridge to Google Play.
///
/// Everything but "remove_ads" is consumed first and granted when the store confirms that. So a purchase
/// that was interrupted is still owned, and the next look at the inventory grants it, once.
class InAppAndroidPurchaseSDKExtension {
public:
    static inline RunValue<bool> isSupported;

    static void init();

    // Dropped without an answer unless the billing service runs.
    static void makePurchase(const std::string& productId);
    static void getProductsInfo(const std::vector<std::string>& productIds);
    static void restoreTransactions();
};

} // namespace quimbo
