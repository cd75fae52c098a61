#pragma once

#include "engine/Tween.h"

namespace quimbo {

/// Paused tweens that are started together, in the order in which they were added. A tween without
/// properties serves as the timer of the batch. One whose target has gone by then is left out.
class TweenQueue {
public:
    void add(DisplayObject& target, double seconds, TweenTo to);
    void start();
    void clear() { paused_.clear(); }

private:
    struct Paused {
        std::weak_ptr<DisplayObject> target;
        double seconds;
        TweenTo to;
    };

    std::vector<Paused> paused_;
};

} // namespace quimbo
