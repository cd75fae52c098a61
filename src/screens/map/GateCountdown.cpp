/*
 * Decides, when a map opens, whether to announce an opened level now, wait for a date or do
 * nothing. A wait is checked on each frame until it runs out or a purchase cancels it.
 */
#include "screens/map/GateCountdown.h"

#include "content/LyricsManager.h"
#include "core/Game.h"
#include "engine/Runtime.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/LevelGate.h"
#include "external/premium/StarWindow.h"
#include "screens/gate/BuyPackageWindow.h"

namespace quimbo {
namespace {

/// The run's first map takes the wait up from the store; later ones go by the last result.
std::optional<Date> endOfWait() {
    // The flag is read before it is cleared, so just the first call in a run can see it set.
    const bool firstMap = Game::started;
    Game::started = false;
    // A stored date that can't be parsed falls through to the gate's own wait.
    if (const auto stored = parseDate(PaymentManager::unlockDate()); stored && firstMap) return stored;

    const bool gateAhead = StarWindow::levelToUnlock != StarWindow::none &&
                           StarWindow::mapIdWithLevelToUnlock != StarWindow::none;
    if (!gateAhead || PaymentManager::unlockedLevel() == 0) return std::nullopt;
    return LevelGate::of(StarWindow::levelToUnlock).waitEnd();
}

void announce(std::string_view key) {
    Game::game->add<StarWindow>(LyricsManager::text(key));
}

} // namespace

void GateCountdown::begin() {
    if (StarWindow::displayWindowIfPlayerHasStars) {
        PaymentManager::instance().setChangesAfterPurchases();
        announce("starMessage");
    } else if (const auto end = endOfWait()) {
        countDownTo(*end);
    }
}

void GateCountdown::countDownTo(Date end) {
    // A successful purchase ends the wait, so no message about time follows it.
    PaymentManager::instance().EVENT_PURCHASE_SUCCESS.add(map_, [this](auto&) { ticking_.cancel(); });
    _unlockDate = end;
    ticking_ = onFrame(map_, [this] {
        if (now() < _unlockDate) return;
        // Without this the steps below would repeat on every later frame. A date already past gets
        // here on the first one.
        ticking_.cancel();
        PaymentManager::instance().setChangesAfterPurchases();
        // With the purchase window open the message is left out, though the changes above still
        // apply.
        if (!BuyPackageWindow::buyPackageWindow) announce("timeMessage");
    });
}

} // namespace quimbo
