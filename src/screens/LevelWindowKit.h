#pragma once

// What the start dialog and the result window have in common.

#include "widgets/Label.h"
#include "widgets/WindowKit.h"

namespace quimbo {

/// The large window, as wide as the stage and 0.6 of its height, on a dim. Gives its box.
Rect addLevelWindow(Sprite& parent, double top);

/// The same, but shorter where it would reach below `lowest`.
Rect addLevelWindow(Sprite& parent, double top, double lowest);

/// Three stars in the middle of a strap, that many of them lit.
void addStarRow(Sprite& parent, const Rect& strap, int stars);

/// The number that the player knows the level by, in the stage's top right corner.
BorderFont& addLevelNumber(Sprite& parent, int level);

/// A heads-up frame with one figure. Gives its box. With `sharesOfStage` the box's width and height are
/// shares of the stage's, and its texts keep their shape on any stage (`LabelStyle`).
Rect addFigure(Sprite& parent, const std::string& caption, int value, const Rect& box,
               bool sharesOfStage = false);

/// Hangs an icon that already has its size over the left edge of a goal's frame.
void hangGoalIcon(DisplayObject& icon, const Rect& frame);

/// The button that leads to the mini shop. It blinks three times to be noticed.
ImageButton& addAidButton(Sprite& parent, ImageButton::Action action);

} // namespace quimbo
