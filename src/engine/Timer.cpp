/*
 * Counts periods of game time by booking one delayed call at a time, which `tick` renews.
 */
#include "engine/Timer.h"

#include "engine/Scheduler.h"

namespace quimbo {

Timer::Timer(Owner& owner, double periodSeconds, int repeatCount, std::function<void()> onTick,
             std::function<void()> onComplete)
    : owner_(owner), periodSeconds_(periodSeconds), repeatCount_(repeatCount), onTick_(std::move(onTick)),
      onComplete_(std::move(onComplete)) {}

void Timer::start() {
    if (!running() && !finished()) next_ = delayedCall(owner_, periodSeconds_, [this] { tick(); });
}

void Timer::tick() {
    ++currentCount_;
    // Booked before the callbacks run, so a `stop()` inside one cancels the next tick. After the
    // last count `finished()` keeps it from booking.
    start();
    // Copies, because either callback may destroy this timer.
    const auto onTick = onTick_;
    const auto onComplete = finished() ? onComplete_ : nullptr;
    if (onTick) onTick();
    if (onComplete) onComplete();
}

} // namespace quimbo
