/*
 * Runs tasks from a queue sorted by due time, moving the clock to each one's moment, then lets the
 * unfinished tweens show themselves at the step's end. A cancelled task stays queued until its
 * time comes and is dropped there.
 */
#include "engine/Scheduler.h"

#include "engine/Engine.h"

#include <cmath>

namespace quimbo {
namespace {

class DelayedCall : public Scheduler::Task {
public:
    explicit DelayedCall(std::function<void()> call) : Task(Kind::Call), call_(std::move(call)) {}
    void finish() override { call_(); }

private:
    std::function<void()> call_;
};

} // namespace

GameTime toGameTime(double seconds) {
    return GameTime(std::llround(seconds * 1e6));
}

double toSeconds(GameTime time) {
    return std::chrono::duration<double>(time).count();
}

void Scheduler::schedule(GameTime delay, std::shared_ptr<Task> task) {
    if (task->kind() == Tie::Kind::Tween) tweens_.push_back(task);
    waiting_.push({now_ + std::max(delay, GameTime{0}), nextOrder_++, std::move(task)});
}

void Scheduler::advance(GameTime step, const std::function<void()>& afterTask) {
    const GameTime end = now_ + step;
    while (!waiting_.empty() && waiting_.top().due <= end) {
        // A copy, because finish may schedule more and so move the queue's entries. If a call due
        // at 30 ms schedules another 50 ms later, that one is due at 80 ms and still runs within a
        // 100 ms step.
        const Entry entry = waiting_.top();
        waiting_.pop();
        if (!entry.task->active()) continue;
        now_ = entry.due;
        // Cancelled first, so that its handle already reads inactive while finish runs.
        entry.task->cancel();
        entry.task->finish();
        afterTask();
    }
    now_ = end;
    showTweens();
}

void Scheduler::showTweens() {
    std::erase_if(tweens_, [](const auto& tween) { return !tween->active(); });
    // By index, because an update callback may start another tween.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // The list may move its pointers when it grows during show, but the task itself stays
        // where it is.
        Task& tween = *tweens_[i];
        if (tween.active()) tween.show(now_);
    }
}

Handle delayedCall(Owner& owner, double seconds, std::function<void()> call) {
    const auto task = std::make_shared<DelayedCall>(std::move(call));
    Engine::current().scheduler().schedule(toGameTime(seconds), task);
    // The owner's link is weak; the scheduler's queue keeps the task alive.
    return owner.hold(task);
}

} // namespace quimbo
