#include "device/local/LocalBilling.h"

#include "device/local/StandInSheet.h"
#include "engine/AssetManager.h"
#include "engine/Runtime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <random>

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

/// Tokens are drawn apart from the game's seeded chance, so that no two runs can ever hand out the same one.
std::string newToken() {
    std::random_device device;
    const auto high = std::uint64_t(device()) << 32U;
    return fmt::format("{:016x}", high | device());
}

/// What the store writes of an item it owns; an older store kept a bare id.
void checkOwned(JsonView owned) {
    for (const JsonView item : owned.items())
        if (!item.json().is_string()) {
            item["item"].asText();
            item["token"].asText();
        }
}

json toJson(const OwnedItem& item) {
    return {{"item", item.itemId}, {"token", item.token}};
}

bool owns(const BillingService::OwnedItems& owned, const std::string& itemId) {
    return std::ranges::count(owned, itemId, &OwnedItem::itemId) > 0;
}

} // namespace

LocalBilling::LocalBilling() : StandIn("billing") {
    readBundleJson(priceListPath, [this](JsonView file) {
        supported_ = file["supported"].asBool();
        for (const auto& [itemId, row] : file["products"].members())
            products_[itemId] = {row["title"].asText(), row["picture"].asText(), row["price"].asText()};
    });
    inventory_.mendFromCopy(ownedKey, checkOwned);
    bool tokensGiven = false;
    for (const JsonView stored : inventory_.findItems(ownedKey))
        tokensGiven = readOwned(stored) || tokensGiven;
    if (tokensGiven) saveInventory(); // A token must stay the same from run to run.
}

/// An item is never dropped: one without a readable token gets a new one, as a bare id of an older store
/// does, and one without a readable id is kept as it stands. True when a token was given.
bool LocalBilling::readOwned(JsonView stored) {
    const auto field = [&](const char* key) {
        const auto found = stored.json().is_object() ? stored.find(key) : std::nullopt;
        return found && found->json().is_string() ? std::optional(found->asText()) : std::nullopt;
    };
    const auto itemId = stored.json().is_string() ? std::optional(stored.asText()) : field("item");
    if (!itemId) {
        inventory_.doubt("an owned item has no id");
        unreadable_.push_back(stored.json().dump());
        return false;
    }
    const auto token = field("token");
    if (!token && !stored.json().is_string()) inventory_.doubt("the token of " + *itemId + " can't be read");
    owned_.push_back({*itemId, token.value_or(newToken())});
    return !token;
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
    else if (owns(owned_, itemId))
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
    const OwnedItem item{itemId, newToken()};
    owned_.push_back(item);
    saveInventory();
    answerLater([this, item] { onPurchaseSucceeded.dispatch(item); });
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
                         : onInventoryLoaded.dispatch(OwnedItems(owned_));
    });
}

void LocalBilling::consumeItem(const std::string& itemId) {
    record("consumeItem", json::array({itemId}));
    answerLater([this, itemId] { finishConsuming(itemId); });
}

/// The item goes and the game hears of it in one event, so that no exit can come between the two.
void LocalBilling::finishConsuming(const std::string& itemId) {
    const auto item = std::ranges::find(owned_, itemId, &OwnedItem::itemId);
    if (faults.consume || item == owned_.end()) {
        onConsumeFailed.dispatch(faults.consume ? unreachable : notOwned);
        return;
    }
    const OwnedItem consumed = *item;
    owned_.erase(item);
    saveInventory();
    onConsumeSucceeded.dispatch(consumed);
}

void LocalBilling::saveInventory() {
    json owned = json::array();
    for (const OwnedItem& item : owned_)
        owned.push_back(toJson(item));
    for (const std::string& item : unreadable_)
        owned.push_back(json::parse(item));
    inventory_.set(ownedKey, std::move(owned));
    inventory_.flush();
}

} // namespace quimbo
