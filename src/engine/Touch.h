#pragma once

#include "engine/Geometry.h"

namespace quimbo {

enum class TouchPhase { Began, Moved, Ended };

/// One event of one finger. All of a finger's events go to the object on which it came down, and from
/// there to each of that object's ancestors.
struct Touch {
    /// Where an interrupted touch ends: outside every button.
    static constexpr Point nowhere{-1e6, -1e6};

    TouchPhase phase = TouchPhase::Began;
    Point position; ///< In stage pixels.
    Point movement; ///< Since this finger's previous event.
    int movingFingers = 0;
};

} // namespace quimbo
