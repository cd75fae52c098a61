/*
 * Offers three sets of aids before a level: one for the level's limit, one for easy bonuses and
 * one with both. A tap on a slot, or a successful purchase of a slot's product, arms the aids and
 * starts the level, while the corner button backs out and returns the life. All of these exits run
 * through close(), which also settles the star bar. The bar is shared with the rest of the game,
 * so the shop borrows it if there is one and otherwise shows its own for as long as it is open.
 */
#include "external/premium/MiniShop.h"

#include "content/Content.h"
#include "content/LyricsManager.h"
#include "core/Game.h"
#include "engine/Trace.h"
#include "external/FlurryAgent.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/MiniShopSlot.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/StarsBar.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowKit.h"

#include <algorithm>
#include <array>

namespace quimbo {

void MiniShop::open(Sprite& parent, int level, MiniShopOptions options) {
    if (miniShop) trace("mini sklep juz istnieje !");
    miniShop = &parent.add<MiniShop>(level, std::move(options));
    PremiumManager::failCounter = 0;
}

MiniShop::MiniShop(int level, MiniShopOptions options) : level_(level), options_(std::move(options)) {
    WindowFit fit;
    logEvent(FlurryAgent::MINI_MARKET_TAP, FlurryAgent::MINI_MARKET_AUTO);
    addDim(*this);
    takeStarsBar();
    const Rect window = addSquareWindow(*this);
    addCornerButton(*this, "butt_main_close", [this] { backOut(); });
    addText(*this, LyricsManager::text(options_.fail ? "loser" : "chooseBonus"), {.fontSize = 52})
        .fitWidth(window.width)
        .moveTo(window.x, window.y + 25);
    addSlots(window);
    // Slots only ask for a purchase. Its success arrives here, possibly much later, and that is
    // what arms the aids and starts the level.
    PaymentManager::instance().EVENT_PURCHASE_SUCCESS.add(
        *this, [this](const auto& productId) { onPurchaseSuccess(productId); });
    fit.place(*this);
}

void MiniShop::logEvent(const char* fromButton, const char* fromAuto) const {
    if (openedFrom() == "button") FlurryAgent::logEvent(fromButton);
    if (openedFrom() == "auto") FlurryAgent::logEvent(fromAuto);
}

// Remembers a return layer only for a borrowed bar. A null starsBarLayerTemp therefore tells
// close() that the shop made the bar itself and must destroy it.
void MiniShop::takeStarsBar() {
    if (StarsBar::starsBar) {
        starsBarLayerTemp = Game::game;
        StarsBar::starsBar->addToLayer(*this);
        // The bar doesn't react to touch while it lies in the shop; close() turns that on again.
        StarsBar::starsBar->touched = false;
        WindowFit::keepOnStage(*StarsBar::starsBar);
    } else {
        StarsBar::display(*this);
    }
}

// Captions and aids depend on how the level is limited: a level limited by moves offers extra
// moves, and any other offers extra time.
void MiniShop::addSlots(const Rect& window) {
    const double width = window.width / 3;
    const auto addSlot = [&](const Offer* package, std::string_view captionKey,
                             std::vector<PackageType> types) {
        auto& slot = add<MiniShopSlot>(package->graphicName, LyricsManager::text(captionKey),
                                       package->productId, std::move(types), [this] { startLevel(); });
        slot.fitWidth(width);
        return &slot;
    };
    const bool countsMoves = Content::getBoard(level_).limitType == LimitType::MOVES_LIMIT;
    const PackageType limitAid = countsMoves ? PackageType::MOVE_TYPE : PackageType::TIME_TYPE;
    const PackageType bonusAid = PackageType::PREMIUM_TYPE;
    // Left edge of a slot that stands in the middle. For a window at x 100 that is 600 wide, a
    // slot is 200 wide and this gives 400 - 100 = 300.
    const double centred = window.centre().x - width / 2;
    const double upperRow = window.y + 0.23 * window.height;

    limitTypeSlot = addSlot(PremiumManager::getPackages(limitAid).front(),
                            countsMoves ? "extraMove" : "extraTime", {limitAid});
    limitTypeSlot->moveTo(centred - 0.7 * width, upperRow);
    bonusSlot = addSlot(PremiumManager::getPackages(bonusAid).front(), "extraBonus", {bonusAid});
    bonusSlot->moveTo(centred + width, upperRow);
    // Holds both aids, so a tap uses owned packages only when the player has one of each type;
    // otherwise it buys the combined product.
    allInOneSlot = addSlot(PremiumManager::getSpecialPackages().front(), "allIn1", {limitAid, bonusAid});
    allInOneSlot->place(anchor::top, window.at({0.5, 0.55}));
}

void MiniShop::onPurchaseSuccess(const std::string& productId) {
    const std::array slots{limitTypeSlot, bonusSlot, allInOneSlot};
    // The store may grant an older purchase at any moment. That is no choice of the player's.
    if (std::ranges::count(slots, productId, &MiniShopSlot::productId) == 0) return StarsBar::updateCurrent();
    // A product with a single type arms just that one. Any other arms the combined slot's aids,
    // which were picked to suit this level's limit.
    const auto types = PremiumManager::getTypesByProductId(productId);
    PremiumManager::applyPremium(types.size() == 1 ? types : allInOneSlot->types());
    logEvent(FlurryAgent::MINI_MARKET_TAP_BUY, FlurryAgent::MINI_MARKET_AUTO_BUY);
    startLevel();
}

// Keeps the life that was taken for the attempt, unlike backOut(), because the attempt now begins.
void MiniShop::startLevel() {
    if (options_.onCloseShop) options_.onCloseShop();
    close();
    Game::routes().startLevel(level_);
}

// The life goes back before the star bar is refreshed, so that the refresh comes after the change.
// The start dialog reopens only if the caller asked for it.
void MiniShop::backOut() {
    PremiumManager::addRemovedLive();
    close();
    StarsBar::updateCurrent();
    if (options_.fail) PremiumManager::failCounter = 0;
    if (options_.openQuestWindow) Game::routes().createQuestWindow(level_);
}

// Both ways out must pass through here: a borrowed bar left in this window would stay untouchable
// and on the wrong layer.
void MiniShop::close() {
    if (StarsBar::starsBar && starsBarLayerTemp) {
        StarsBar::starsBar->addToLayer(*starsBarLayerTemp);
        StarsBar::starsBar->touched = true;
    } else if (StarsBar::starsBar) {
        StarsBar::starsBar->destroy();
    }
    dispose();
}

} // namespace quimbo
