/*
 * Lays out one offer around its picture, whose bounds set the place and size of the other parts,
 * and starts the purchase on a tap.
 */
#include "external/premium/PremiumSlot.h"

#include "external/FlurryAgent.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/Shop.h"
#include "widgets/WindowKit.h"

#include <fmt/core.h>

namespace quimbo {

PremiumSlot::PremiumSlot(const Offer& offer, std::string price) {
    const Rect picture = addImage(*this, offer.graphicName).bounds();
    // A capacity of 0 gets no "x0" label.
    if (offer.capacity != 0)
        addText(*this, fmt::format("x{}", offer.capacity), {.fontSize = 68, .borderSize = 9})
            .place({0.75, 1}, {picture.right(), picture.bottom() + 5});
    addText(*this, std::move(price), {.fontSize = 52, .fontColor = colour::gold, .borderSize = 4})
        .fitHeight(picture.height / 2)
        .moveTo(picture.width / 2, 10);
    if (offer.removeAds)
        addImage(*this, "remove_ads_OFF")
            .fitHeight(0.45 * picture.height)
            .moveTo(picture.right(), 10 + picture.height / 2);

    // The handler holds its own copy of the product id, so it doesn't depend on the offer after
    // construction.
    onTap(*this, [productId = offer.productId] {
        PaymentManager::makePurchase(productId);
        if (Shop::shop) Shop::shop->logEvent(FlurryAgent::MENU_MARKET_TRY, FlurryAgent::MAP_MARKET_TRY);
    });
}

} // namespace quimbo
