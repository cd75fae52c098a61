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

/// Lives above the cap may have been bought, so they stay. The next period's end reaches the disk only
/// after the counts, so while the recharge goes on the counts carry `lastEnd`, up to which the periods'
/// lives are in them. Once it stops they carry none: a start that then finds no end stored begins a period
/// at once, for the life that a killed level held.
void finishPeriods(std::int64_t periods, int cap, Date lastEnd) {
    PremiumManager::getFreeLivePackage().addPackageToMax(periods, std::max(cap, freeLives()));
    PremiumManager::noteRechargeGranted(freeLives() < cap ? std::optional(lastEnd) : std::nullopt);
    PremiumManager::savePlayerPackages();
    PaymentManager::saveRechargeFinishDate("");
}

/// The stored chain of periods ends at `end`, `end` + a period and so on; a chain started anew, after the
/// clock was set back, doesn't meet the mark.
bool hasBeenGiven(Date end, Date granted) {
    return end <= granted && (granted - end) % period() == 0ms;
}

/// The end of the first period whose life the counts don't hold yet. A kill after the counts were
/// written leaves the stored end behind them, or none at all, and the counts' mark says where the
/// recharge goes on.
std::optional<Date> firstEndToGive() {
    const auto stored = parseDate(PaymentManager::loadRechargeFinishDate());
    const auto granted = PremiumManager::rechargeGranted();
    if (!granted || (stored && !hasBeenGiven(*stored, *granted))) return stored;
    return *granted + period();
}

} // namespace

void LiveRecharger::init() {
    const Date start = now();
    milliseconds rest{0};
    if (const auto storedEnd = firstEndToGive()) {
        const milliseconds elapsed = std::max(start - (*storedEnd - period()), 0ms);
        rest = period() - elapsed % period();
        finishPeriods(elapsed / period(), PremiumManager::maxLives, start + rest - period());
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

    finishPeriods(1, cap(), _finishRechargeDate);
    StarsBar::updateCurrent();
    stopRecharge();
    startRecharge();
}

} // namespace quimbo
