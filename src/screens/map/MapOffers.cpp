/*
 * Three independent steps, each with its own condition, so a new map may get all, some or none of
 * them. The button then follows the store's signals for as long as it stands, while the two
 * windows are added and left to themselves.
 */
#include "screens/map/MapOffers.h"

#include "content/Content.h"
#include "content/LyricsManager.h"
#include "core/Game.h"
#include "external/lives/TimeToRechargeWindow.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/BonusWindow.h"
#include "external/premium/PremiumManager.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowKit.h"

namespace quimbo {

void payStarRewards() {
    const int stars = Content::playerData().starTotal();
    if (PremiumManager::applyRewards(stars))
        Game::game->add<BonusWindow>(LyricsManager::text("bonusWindow"), stars);
}

DisplayObject* offerToRemoveAds() {
    if (PaymentManager::adsDisabled()) return nullptr;
    ImageButton& button = addButton(*Game::game, "remove_ads",
                                    [] { PaymentManager::makePurchase(PaymentManager::NO_ADS_PACKAGE); });
    // As wide as on an upright phone: a share of a wide stage's width would hide a quarter of the map.
    button.fitWidth(0.4 * uprightFrame().width).place(anchor::bottom, stage().bottomCentre() - Point{0, 10});
    button.blink();
    // A finger that lets go outside hasn't pressed the button, so it takes up its blinking again.
    button.onRelease.add(button, [&button](bool inside) {
        if (!inside) button.blink();
    });

    PurchaseEvents& store = PaymentManager::instance();
    store.EVENT_PURCHASE_SUCCESS.add(button, [&button](auto&) {
        // The success may belong to another package, so the state of the adverts decides whether
        // the button goes.
        if (PaymentManager::adsDisabled()) button.dispose();
    });
    for (auto* failure : {&store.EVENT_PURCHASE_ERROR, &store.EVENT_PURCHASE_CANCELED})
        failure->add(button, [&button](auto&) { button.blinkFromLit(); });
    return &button;
}

void warnWhenOutOfLives() {
    if (!PremiumManager::hasAnyOfType(PackageType::LIVE_TYPE)) Game::game->add<TimeToRechargeWindow>(false);
}

} // namespace quimbo
