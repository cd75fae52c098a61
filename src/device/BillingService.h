#pragma once

#include "engine/Signal.h"

#include <string>

namespace quimbo {

struct BillingError {
    int number = 0;
    std::string message;
};

/// One purchase that the player owns. The token names that purchase alone: a later purchase of the same item
/// has another.
struct OwnedItem {
    std::string itemId;
    std::string token;

    bool operator==(const OwnedItem&) const = default;
};

struct ItemDetails {
    std::string itemId;
    std::string price; ///< As the store would show it, with the currency.
};

/// The store. A bought item stays owned, and can't be bought again, until it is consumed.
class BillingService {
public:
    using ItemIds = std::vector<std::string>;
    using OwnedItems = std::vector<OwnedItem>;

    virtual ~BillingService() = default;

    virtual bool isSupported() const = 0;
    virtual void create() = 0;
    virtual void startBillingService(const std::string& publicKey) = 0;
    virtual bool isServiceRunning() const = 0;

    virtual void purchaseItem(const std::string& itemId) = 0;
    virtual void loadItemDetails(const ItemIds& itemIds) = 0;
    virtual void loadPlayerInventory() = 0;
    virtual void consumeItem(const std::string& itemId) = 0;

    Signal<> onServiceReady;
    Signal<> onServiceNotSupported;
    Signal<const OwnedItem&> onPurchaseSucceeded;
    Signal<const BillingError&> onPurchaseFailed;
    Signal<const OwnedItems&> onInventoryLoaded;
    Signal<const BillingError&> onInventoryFailed;
    Signal<const std::vector<ItemDetails>&> onItemDetailsLoaded;
    Signal<const BillingError&> onItemDetailsFailed;
    Signal<const OwnedItem&> onConsumeSucceeded;
    Signal<const BillingError&> onConsumeFailed;
};

} // namespace quimbo
