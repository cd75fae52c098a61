#pragma once

// What is on the stage, and where a finger can get at it.

#include "engine/Sprite.h"

#include <map>

namespace quimbo {

/// How many there are of each screen and window, by class name. Those that aren't up are left out.
std::map<std::string, int> openWindows();

/// A point of the stage at which a touch lands on that object or on a part of it.
std::optional<Point> wayTo(const DisplayObject& object);

struct Target {
    std::string name; ///< The texture or the text.
    Point point;
};

/// Every picture outside the board that a touch can land on, the topmost first.
std::vector<Target> targets();

} // namespace quimbo
