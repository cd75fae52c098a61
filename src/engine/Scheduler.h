#pragma once

#include "engine/Owner.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <queue>

namespace quimbo {

/// Game time is whole microseconds, so that sums of durations are exact and ties are real ties.
using GameTime = std::chrono::microseconds;

GameTime toGameTime(double seconds);
double toSeconds(GameTime time);

/// Fires everything that waits for game time: in the order of the due times, ties in the order of
/// creation. While a task runs the clock reads its due time, so chains don't depend on the frame rate.
class Scheduler {
public:
    class Task : public Tie {
    public:
        using Tie::Tie;
        virtual void finish() = 0;

        /// Shows the state between start and finish; only tweens have one.
        virtual void show(GameTime /*now*/) {}
    };

    GameTime now() const { return now_; }

    void schedule(GameTime delay, std::shared_ptr<Task> task);

    /// `afterTask` runs after each finished task.
    void advance(GameTime step, const std::function<void()>& afterTask);

private:
    struct Entry {
        GameTime due;
        std::uint64_t order;
        std::shared_ptr<Task> task;

        bool operator>(const Entry& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    void showTweens();

    GameTime now_{0};
    std::uint64_t nextOrder_ = 0;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> waiting_;
    std::vector<std::shared_ptr<Task>> tweens_;
};

/// Calls `call` after that much game time, unless the owner has gone.
Handle delayedCall(Owner& owner, double seconds, std::function<void()> call);

} // namespace quimbo
