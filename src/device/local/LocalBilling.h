#pragma once

#include "device/BillingService.h"
#include "device/local/StandIn.h"
#include "engine/LocalStore.h"
#include "engine/Ref.h"

#include <map>

namespace quimbo {

class StandInSheet;

/// A store that charges nothing. Its prices come from the bundle, and what the player owns lasts in the
/// storage folder.
class LocalBilling : public BillingService, private StandIn {
public:
    static constexpr const char* priceListPath = "assets/json/others/store.json";

    /// Throws BadBundle when the price list is missing or damaged.
    LocalBilling();

    /// While one is set, those requests fail as a real store's do without a connection.
    struct Faults {
        bool details = false;
        bool inventory = false;
        bool consume = false;
    } faults;

    bool isSupported() const override { return supported_; }
    void create() override { record("create"); }
    void startBillingService(const std::string& publicKey) override;
    bool isServiceRunning() const override { return running_; }

    void purchaseItem(const std::string& itemId) override;
    void loadItemDetails(const ItemIds& itemIds) override;
    void loadPlayerInventory() override;
    void consumeItem(const std::string& itemId) override;

private:
    struct Product {
        std::string title;
        std::string picture;
        std::string price;
    };

    void openSheet(const std::string& itemId, const Product& product);
    void sell(const std::string& itemId);
    void failPurchase(BillingError error);
    void finishConsuming(const std::string& itemId);
    void saveInventory();
    bool readOwned(JsonView stored);

    std::map<std::string, Product> products_; ///< By item id.
    LocalStore inventory_{"store_inventory"};
    OwnedItems owned_;                    ///< The oldest first.
    std::vector<std::string> unreadable_; ///< Owned items whose id can't be read, kept as they stand.
    Ref<StandInSheet> sheet_;
    bool supported_ = true;
    bool running_ = false;
};

} // namespace quimbo
