#pragma once

#include "engine/Geometry.h"

namespace quimbo {

/// Where the parts of the heads-up display lie on this stage.
struct LevelLayout {
    Rect scoreBoard;     ///< The top or left strip.
    Rect scoreBoardDown; ///< The bottom or right strip.
    Rect boardRoom;      ///< Between the two strips.
    Point pauseButton;
    Rect bar; ///< In landscape, before it is turned upright about its top-left corner.
    Rect hiveBar;
    Rect bonusFrame;
    Rect goalFrame;
    Rect limitFrame;
    Rect scoreFrame;
    Point divider; ///< Its centre.

    static LevelLayout portrait(Size stage);
    static LevelLayout landscape(Size stage);
};

} // namespace quimbo
