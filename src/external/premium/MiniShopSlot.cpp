/*
 * Shows one set of aids as a picture with a caption and handles a tap on it. Owned aids are armed
 * at once and the level starts through the callback given by the shop; otherwise the tap begins a
 * purchase.
 */
#include "external/premium/MiniShopSlot.h"

#include "external/FlurryAgent.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/MiniShop.h"
#include "external/premium/PremiumManager.h"
#include "widgets/WindowKit.h"

namespace quimbo {

MiniShopSlot::MiniShopSlot(std::string_view picture, std::string caption, std::string productId,
                           std::vector<PackageType> types, std::function<void()> startLevel)
    : productId_(std::move(productId)), types_(std::move(types)), startLevel_(std::move(startLevel)) {
    const Point foot = addImage(*this, picture).bounds().bottomCentre();
    addText(*this, std::move(caption), {.fontSize = 32}).place(anchor::top, foot + Point{0, 15});
    onTap(*this, [this] { choose(); });
}

void MiniShopSlot::choose() {
    // One missing type is enough to send the player to the store, even if the others are owned.
    if (std::ranges::all_of(types_, PremiumManager::hasAnyOfType)) {
        PremiumManager::applyPremium(types_);
        startLevel_();
    } else {
        // Nothing is armed or started yet, as the purchase may fail. The shop does both when it
        // hears of the success.
        PaymentManager::makePurchase(productId_);
        if (MiniShop::miniShop)
            MiniShop::miniShop->logEvent(FlurryAgent::MINI_MARKET_TAP_TRY, FlurryAgent::MINI_MARKET_AUTO_TRY);
    }
}

} // namespace quimbo
