#include "screens/gate/BuyPackageWindow.h"

#include "content/Content.h"
#include "core/Game.h"
#include "engine/Runtime.h"
#include "engine/Trace.h"
#include "external/AdvertiseManager.h"
#include "external/Notifications.h"
#include "external/payment/PaymentManager.h"
#include "screens/gate/GateClock.h"
#include "widgets/WindowFit.h"

namespace quimbo {

void BuyPackageWindow::open(const LevelGate& gate, std::string_view texture) {
    if (buyPackageWindow) return trace("we alredy had buyPackageWindowCreated");
    buyPackageWindow = &Game::game->add<BuyPackageWindow>(gate, texture);
}

BuyPackageWindow::BuyPackageWindow(const LevelGate& gate, std::string_view texture) : gate_(gate) {
    // The gaps between the three terms are fixed, and a phone's frame leaves the price under the button.
    WindowFit fit{UprightShape::Tablet};
    build(stage().width, texture);
    fit.place(*this);
    onFrame(*this, [this] { countDown(); });
}

std::chrono::milliseconds BuyPackageWindow::timeLeft() const {
    return gate_.waitEnd() - now();
}

void BuyPackageWindow::countDown() {
    const auto left = timeLeft();
    if (left.count() < 0) return endWait();
    clock_->show(left);
}

void BuyPackageWindow::buy() {
    const auto product = Content::checkForPackage(gate_.levelNumber);
    if (!product) return;
    stopListening();
    PurchaseEvents& store = PaymentManager::instance();
    outcomes_ = {store.EVENT_PURCHASE_SUCCESS.add(*this, [this](const auto&) { onPurchaseSuccess(); }),
                 store.EVENT_PURCHASE_ERROR.add(*this, [this](const auto&) { stopListening(); })};
    PaymentManager::makePurchase(*product);
}

/// The grant may be another one that was left over from an earlier run: only one that opens the gate,
/// such as the level's own package, lets the player in. Otherwise the dialog listens on.
void BuyPackageWindow::onPurchaseSuccess() {
    if (gate_.isOpen()) endWait();
}

/// An advert pays for one visit. Nothing is recorded, and the wait runs on.
void BuyPackageWindow::watchAdvert() {
    if (!AdvertiseManager::showIncentivizedAd()) return;
    stopListening();
    outcomes_ = {AdvertiseManager::instance()->onEvent.add(*this, [this](std::string_view event) {
        const bool complete = event == AdvertiseManager::EVENT_INCENTIVIZED_AD_COMPLETE;
        trace(complete ? "ad complete" : "ad incomplete");
        stopListening();
        if (complete) enterLevel();
    })};
}

void BuyPackageWindow::stopListening() {
    for (Handle& outcome : outcomes_)
        outcome.cancel();
}

void BuyPackageWindow::endWait() {
    Notifications::cancelFreeLevelNotification();
    enterLevel();
}

void BuyPackageWindow::enterLevel() {
    clear();
    Game::routes().createQuestWindow(gate_.levelNumber);
}

} // namespace quimbo
