#pragma once

#include "engine/Tween.h"

namespace quimbo {

/// Paused tweens that are started together, in the order in which they were added. One whose target has
/// gone by then is left out.
class TweenQueue {
public:
    void add(DisplayObject& target, double seconds, TweenTo to);
    void start();

private:
    struct Paused {
        std::weak_ptr<DisplayObject> target;
        double seconds;
        TweenTo to;
    };

    std::vector<Paused> paused_;
};

} // namespace quimbo
