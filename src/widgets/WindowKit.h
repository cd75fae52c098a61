#pragma once

// The pieces that screens and windows are built from. Each goes on top of `parent`, whose coordinates
// are taken to be those of `stage()`. The dim and the corner button belong to the whole stage, also
// in a window that is being fitted to it.

#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "widgets/BorderFont.h"
#include "widgets/ImageButton.h"

namespace quimbo {

Image& addImage(Sprite& parent, std::string_view texture);
BorderFont& addText(Sprite& parent, std::string text, const TextStyle& style = {});

/// A text that its layout sizes by the font size alone, in pixels of the phone that the art was drawn
/// for: it grows and shrinks with the art around it.
BorderFont& addScaledText(Sprite& parent, std::string text, const TextStyle& style);

/// With the textures NAME_OFF and NAME_ON.
ImageButton& addButton(Sprite& parent, std::string_view name, ImageButton::Action action);

/// The exit, close or pause button in the stage's bottom-left corner.
ImageButton& addCornerButton(Sprite& parent, std::string_view name, ImageButton::Action action);

/// Darkens the whole stage and takes the touches meant for what lies below, those under way included.
Image& addDim(Sprite& parent);

/// The small window, 0.8 x 0.33 of the stage and centred. Gives its box.
Rect addInfoBox(Sprite& parent);

/// The large window as a centred square, nearly as wide as the stage. Gives its box.
Rect addSquareWindow(Sprite& parent);

/// The line at the top of an info box.
BorderFont& addHeading(Sprite& parent, const Rect& box, std::string text);

/// The turning ring of fruits, in the middle of the stage.
Image& addLoadingAnimation(Sprite& parent, double height);

/// A dim with the loading animation on it. Dispose of it when the wait is over.
Sprite& addLoadingCover(Sprite& parent);

} // namespace quimbo
