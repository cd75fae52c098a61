#include "external/lives/LiveRecharger.h"

#include "engine/Runtime.h"
#include "engine/Trace.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/StarsBar.h"

namespace quimbo {
using namespace std::chrono;
namespace {

milliseconds period() {
    return seconds(int(PremiumManager::rechargeTime));
}

int freeLives() {
    return PremiumManager::getFreeLivePackage().count;
}

/// Lives above the cap may have been bought, so they stay.
void finishPeriods(std::int64_t periods, int cap) {
    PremiumManager::getFreeLivePackage().addPackageToMax(periods, std::max(cap, freeLives()));
    PremiumManager::savePlayerPackages();
    PaymentManager::saveRechargeFinishDate("");
}

} // namespace

void LiveRecharger::init() {
    const Date start = now();
    milliseconds rest{0};
    if (const auto storedEnd = parseDate(PaymentManager::loadRechargeFinishDate())) {
        const milliseconds elapsed = std::max(start - (*storedEnd - period()), 0ms);
        finishPeriods(elapsed / period(), PremiumManager::maxLives);
        rest = period() - elapsed % period();
    }
    inGame = false;
    stopRecharge();
    if (freeLives() < cap()) runUntil(start + rest);
}

void LiveRecharger::startRecharge() {
    if (rechargeInUse() || freeLives() >= cap()) return;
    const Date end = now() + period();
    trace("finish recharge date: {}", dateText(end));
    runUntil(end);
}

int LiveRecharger::getTimeToRechargeAllLives() const {
    // A purchase can fill the lives while a period runs on; there is nothing to wait for then.
    if (!rechargeInUse() || PremiumManager::freeLivesAreFull()) return notRecharging;
    const milliseconds left = std::clamp(_finishRechargeDate - now(), 0ms, period());
    const int laterPeriods = PremiumManager::maxLives - freeLives() - 1;
    return static_cast<int>(duration_cast<seconds>(left + laterPeriods * period()).count());
}

int LiveRecharger::cap() const {
    return PremiumManager::maxLives - (inGame ? 1 : 0);
}

void LiveRecharger::runUntil(Date end) {
    _finishRechargeDate = end;
    PaymentManager::saveRechargeFinishDate(dateText(end));
    if (!rechargeInUse()) countdown_ = onFrame(*this, [this] { countDown(); });
}

void LiveRecharger::countDown() {
    const Date moment = now();
    if (_finishRechargeDate > moment + period()) runUntil(moment + period()); // The clock was set back.
    const milliseconds left = _finishRechargeDate - moment;
    rechargeTimeSignal.dispatch(left);
    if (left > 0ms) return;

    finishPeriods(1, cap());
    StarsBar::updateCurrent();
    stopRecharge();
    startRecharge();
}

} // namespace quimbo
