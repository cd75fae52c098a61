#pragma once

// The big buttons of the result window. They hang from the bottom of its frame, with the exit button
// in the stage's bottom-left corner under the leftmost of them.

#include "engine/DisplayObject.h"

namespace quimbo {

/// Their height: a share of the stage's, or less where the stage is too narrow for the buttons side by side.
/// The share button is half as high.
double resultButtonHeight();

/// How low the frame may reach for the exit button to stay clear of the inner half of the button above
/// it, where a player aims.
double lowestResultFrame();

/// `across` is 0 at the frame's left edge and 1 at its right.
void hangResultButton(DisplayObject& button, const Rect& frame, double across);

} // namespace quimbo
