#pragma once

#include "engine/Signal.h"
#include "external/payment/ProductInfo.h"

namespace quimbo {

template <class Data>
using PurchaseEvent = Signal<const Data&>;

struct RestoredPurchase {
    std::string productId;
};

/// What the screens can hear from the store. Every listener hears every event, also of purchases that
/// it didn't ask for, and decides by the product id.
struct PurchaseEvents {
    PurchaseEvent<std::vector<ProductInfo>> EVENT_PRODUCT_INFO_RECEIVED;
    PurchaseEvent<std::string> EVENT_PRODUCT_INFO_ERROR; ///< With the store's text.
    PurchaseEvent<std::string> EVENT_PURCHASE_SUCCESS;   ///< With the product id, after the grant.
    PurchaseEvent<std::string> EVENT_PURCHASE_ERROR;     ///< With the store's text.
    PurchaseEvent<std::vector<RestoredPurchase>> EVENT_RESTORE_INFO_RECEIVED;
    PurchaseEvent<std::string> EVENT_PURCHASE_CANCELED;
};

} // namespace quimbo
