/*
 * Holds tween requests with weak references to their targets until `start` launches them.
 */
#include "engine/TweenQueue.h"

#include "engine/DisplayObject.h"

#include <utility>

namespace quimbo {

void TweenQueue::add(DisplayObject& target, double seconds, TweenTo to) {
    paused_.push_back({target.weak_from_this(), seconds, std::move(to)});
}

void TweenQueue::start() {
    // The queue is emptied first, because `tween` calls `onStart`, which may add to it.
    for (Paused& paused : std::exchange(paused_, {}))
        if (const auto target = paused.target.lock(); target && !target->disposed())
            tween(*target, paused.seconds, std::move(paused.to));
}

} // namespace quimbo
