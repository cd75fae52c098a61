#pragma once

namespace quimbo {

/// A few sizes in the layouts are given in pixels of the upright phone of 720 x 1280 that the art was
/// drawn for: a font size, a text's distance from the stage's edge. This is that length on the frame being
/// laid out, `stage()`, by whose height the art around those texts is sized. A window that a `WindowFit`
/// lays out has an upright frame on a wide stage too, so such a text keeps its share of its window on any
/// stage, and on 720 x 1280 it is what the layout says.
double layoutPixels(double pixels);

} // namespace quimbo
