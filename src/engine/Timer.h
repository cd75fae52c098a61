#pragma once

#include "engine/Owner.h"

#include <functional>

namespace quimbo {

/// Ticks once a period of game time. A callback may stop, restart or destroy the timer.
class Timer {
public:
    static constexpr int forever = 0;

    Timer(Owner& owner, double periodSeconds, int repeatCount, std::function<void()> onTick,
          std::function<void()> onComplete = {});
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Begins a whole new period and counts on from where it stopped. Nothing happens while it runs.
    void start();
    void stop() { next_.cancel(); }

    bool running() const { return next_.active(); }
    int currentCount() const { return currentCount_; }
    int repeatCount() const { return repeatCount_; }

private:
    bool finished() const { return repeatCount_ != forever && currentCount_ >= repeatCount_; }
    void tick();

    Owner& owner_;
    double periodSeconds_;
    int repeatCount_;
    int currentCount_ = 0;
    std::function<void()> onTick_;
    std::function<void()> onComplete_;
    Handle next_;
};

} // namespace quimbo
