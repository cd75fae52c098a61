/*
 * Shows the shop window and fills its shelf once the store has answered. open creates the shop and
 * makes it current, and build then draws the frame, subscribes to the store's events and asks for
 * product details. The answer reaches createSlots, which replaces the loading animation with
 * slots. A successful purchase refreshes the current stars bar, and close may leave a new bar on
 * the game.
 */
#include "external/premium/Shop.h"

#include "core/Game.h"
#include "engine/Trace.h"
#include "external/FlurryAgent.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/PremiumSlot.h"
#include "external/premium/StarsBar.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

constexpr int columns = 3;
constexpr int rows = 4;

// A product that the store did not return gets an empty price, and its slot is still shown.
std::string priceOf(const std::string& productId, const std::vector<ProductInfo>& products) {
    const auto found = std::ranges::find(products, productId, &ProductInfo::productId);
    return found == products.end() ? "" : found->priceFull;
}

} // namespace

void Shop::open(Sprite& parent, bool destroyStarsBar, std::string openedFrom) {
    if (shop) trace("sklep juz istnieje !");
    shop = &parent.add<Shop>(destroyStarsBar, std::move(openedFrom));
    shop->logEvent(FlurryAgent::MENU_MARKET_TAP, FlurryAgent::MAP_MARKET_TAP);
    WindowFit fit;
    shop->build();
    fit.place(*shop);
}

Shop::Shop(bool destroyStarsBar, std::string openedFrom)
    : destroyStarsBar_(destroyStarsBar), openedFrom_(std::move(openedFrom)) {}

void Shop::logEvent(const char* fromMenu, const char* fromMap) const {
    if (openedFrom_ == "menu") FlurryAgent::logEvent(fromMenu);
    if (openedFrom_ == "map") FlurryAgent::logEvent(fromMap);
}

void Shop::build() {
    addDim(*this);
    window_ = addSquareWindow(*this);
    addCornerButton(*this, "butt_main_close", [this] { close(); });
    // The old bar goes first, because StarsBar::display traces a message while a current bar
    // exists.
    if (destroyStarsBar_ && StarsBar::starsBar) StarsBar::starsBar->destroy();
    StarsBar::display(*this);
    shelf_ = &add<Sprite>();
    loading_ = &addLoadingAnimation(*shelf_, 0.175 * stage().height);

    // Listening starts before the request, so an answer that arrives during the call still finds
    // its handlers.
    listen();
    PaymentManager::getProductsInfo(PremiumManager::getAllProductsIds());
}

/// A failed or cancelled purchase changes nothing here, so nobody listens for those.
void Shop::listen() {
    PurchaseEvents& store = PaymentManager::instance();
    store.EVENT_PRODUCT_INFO_RECEIVED.add(*this, [this](const auto& products) { createSlots(products); });
    store.EVENT_PRODUCT_INFO_ERROR.add(*this, [this](const auto&) {
        if (loading_) loading_->dispose();
    });
    store.EVENT_PURCHASE_SUCCESS.add(*this, [this](const auto&) {
        StarsBar::updateCurrent();
        logEvent(FlurryAgent::MENU_MARKET_BUY, FlurryAgent::MAP_MARKET_BUY);
    });
}

void Shop::createSlots(const std::vector<ProductInfo>& products) {
    // Clears the loading animation, and also the slots of an earlier answer, so that a repeated
    // answer doesn't stack them.
    shelf_->disposeChildren();
    const auto packages = PremiumManager::getShopPackages();
    // Rows have a gap above, between and below them: a window 650 high gives (650 - 5 * 10) / 4 =
    // 150 per row. Columns have margins at the two sides alone: 620 wide gives (620 - 20) / 3 =
    // 200.
    const double rowHeight = (window_.height - (rows + 1) * OFFSET) / rows;
    const double slotWidth = (window_.width - 2 * OFFSET) / columns;
    // The grid holds 12 slots; packages beyond the twelfth in shop order are not shown.
    for (int i = 0; i < rows * columns && i < std::ssize(packages); ++i) {
        const Offer& offer = *packages[std::size_t(i)];
        DisplayObject& slot =
            shelf_->add<PremiumSlot>(offer, priceOf(offer.productId, products)).fitWidth(slotWidth);
        // Slots fill row by row: index 7 lands in row 2, column 1, both counted from 0.
        const int row = i / columns;
        const int column = i % columns;
        slot.moveTo(window_.x + OFFSET + column * slotWidth,
                    window_.y + OFFSET + row * (rowHeight + OFFSET) + (rowHeight - slot.height()) / 2);
    }
}

void Shop::close() {
    dispose();
    // A new bar ignores taps until touched is set, so it is switched on here.
    if (destroyStarsBar_) StarsBar::display(*Game::game).touched = true;
}

} // namespace quimbo
