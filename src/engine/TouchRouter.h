#pragma once

#include "engine/Touch.h"

#include <map>
#include <memory>

namespace quimbo {

class DisplayObject;

/// Finds the object under a finger that comes down and sends it all of that finger's events.
class TouchRouter {
public:
    void route(DisplayObject& root, int fingerId, TouchPhase phase, Point position);

    /// See `interruptTouches`.
    void interrupt();

    /// For a finger that has lifted unseen.
    void forget(int fingerId) { fingers_.erase(fingerId); }

private:
    struct Finger {
        std::weak_ptr<DisplayObject> target;
        Point position;
        bool moving = false;
        bool interrupted = false;
    };

    std::map<int, Finger> fingers_;
};

} // namespace quimbo
