#pragma once

#include "engine/Date.h"
#include "engine/Sprite.h"

namespace quimbo {

/// Brings the free lives back, one a period, by the wall clock. The end of the running period is stored,
/// so that time counts while the game is away. It never takes a life, whatever the clock does.
class LiveRecharger : public Sprite {
public:
    static constexpr int notRecharging = -1;

    /// A running level holds a free life, so the recharge stops one short.
    bool inGame = false;

    /// What is left of the running period, once a frame.
    Signal<std::chrono::milliseconds> rechargeTimeSignal;

    /// Adds the lives earned while the game was away and carries the period on.
    void init();

    /// Starts a whole period, unless one runs or there is nothing to recharge.
    void startRecharge();

    /// The stored end stays, for the next `init`.
    void stopRecharge() { countdown_.cancel(); }

    bool rechargeInUse() const { return countdown_.active(); }

    /// In seconds, or `notRecharging`.
    int getTimeToRechargeAllLives() const;

private:
    int cap() const;
    void runUntil(Date end);
    void countDown();

    Date _finishRechargeDate;
    Handle countdown_;
};

} // namespace quimbo
