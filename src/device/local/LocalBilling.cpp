#include "device/local/LocalBilling.h"

#include "device/local/StandInSheet.h"
#include "engine/AssetManager.h"
#include "engine/Runtime.h"

#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

using nlohmann::json;

constexpr const char* ownedKey = "owned";

const BillingError canceled{1, "The purchase was canceled."};
const BillingError unreachable{2, "The store can't be reached."};
const BillingError unknownItem{3, "The store doesn't sell this item."};
const BillingError alreadyOwned{4, "This item is already owned."};
const BillingError notOwned{5, "This item is not owned."};
const BillingError busy{6, "Another purchase is still open."};

} // namespace

LocalBilling::LocalBilling() : StandIn("billing") {
    readBundleJson(priceListPath, [this](JsonView file) {
        supported_ = file["supported"].asBool();
        for (const auto& [itemId, row] : file["products"].members())
            products_[itemId] = {row["title"].asText(), row["picture"].asText(), row["price"].asText()};
    });
    for (const JsonView item : inventory_.findItems(ownedKey))
        if (item.json().is_string()) owned_.push_back(item.asText());
}

void LocalBilling::startBillingService(const std::string& publicKey) {
    record("startBillingService", json::array({publicKey}));
    running_ = supported_;
    answerLater([this] { (running_ ? onServiceReady : onServiceNotSupported).dispatch(); });
}

void LocalBilling::purchaseItem(const std::string& itemId) {
    record("purchaseItem", json::array({itemId}));
    const auto product = products_.find(itemId);
    if (sheet_)
        failPurchase(busy);
    else if (product == products_.end())
        failPurchase(unknownItem);
    else if (std::ranges::count(owned_, itemId) > 0)
        failPurchase(alreadyOwned);
    else
        openSheet(itemId, product->second);
}

void LocalBilling::openSheet(const std::string& itemId, const Product& product) {
    const auto cancel = [this] { failPurchase(canceled); };
    sheet_ = &StandInSheet::open({.title = "Store",
                                  .pictures = {assets().getTexture(product.picture)},
                                  .paragraphs = {product.title, product.price},
                                  .notice = "No money is charged.",
                                  .buttons = {{"Cancel", cancel, SheetButton::Look::Decline},
                                              {"Buy", [this, itemId] { sell(itemId); }}},
                                  .onDismissed = cancel});
}

/// Owned from this moment, even if the game ends before it hears of it.
void LocalBilling::sell(const std::string& itemId) {
    owned_.push_back(itemId);
    saveInventory();
    answerLater([this, itemId] { onPurchaseSucceeded.dispatch(itemId); });
}

void LocalBilling::failPurchase(BillingError error) {
    answerLater([this, error = std::move(error)] { onPurchaseFailed.dispatch(error); });
}

void LocalBilling::loadItemDetails(const ItemIds& itemIds) {
    record("loadItemDetails", json::array({itemIds}));
    std::vector<ItemDetails> details;
    for (const auto& [itemId, product] : products_)
        if (std::ranges::count(itemIds, itemId) > 0) details.push_back({itemId, product.price});
    answerLater([this, details] {
        faults.details ? onItemDetailsFailed.dispatch(unreachable) : onItemDetailsLoaded.dispatch(details);
    });
}

void LocalBilling::loadPlayerInventory() {
    record("loadPlayerInventory");
    answerLater([this] {
        faults.inventory ? onInventoryFailed.dispatch(unreachable)
                         : onInventoryLoaded.dispatch(ItemIds(owned_));
    });
}

void LocalBilling::consumeItem(const std::string& itemId) {
    record("consumeItem", json::array({itemId}));
    answerLater([this, itemId] { finishConsuming(itemId); });
}

/// The item goes and the game hears of it in one event, so that no exit can come between the two.
void LocalBilling::finishConsuming(const std::string& itemId) {
    const auto item = std::ranges::find(owned_, itemId);
    if (faults.consume || item == owned_.end()) {
        onConsumeFailed.dispatch(faults.consume ? unreachable : notOwned);
        return;
    }
    owned_.erase(item);
    saveInventory();
    onConsumeSucceeded.dispatch(itemId);
}

void LocalBilling::saveInventory() {
    inventory_.set(ownedKey, owned_);
    inventory_.flush();
}

} // namespace quimbo
