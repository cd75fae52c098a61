#pragma once

#include "engine/Geometry.h"

namespace quimbo {

/// A few sizes in the layouts are given in pixels of the upright phone of 720 x 1280 that the art was
/// drawn for: a font size, a text's distance from the stage's edge. This is that length on the frame being
/// laid out, `stage()`, by whose height the art around those texts is sized. A window that a `WindowFit`
/// lays out has an upright frame on a wide stage too, so such a text keeps its share of its window on any
/// stage, and on 720 x 1280 it is what the layout says.
double layoutPixels(double pixels);

/// A box that a layout sizes by a share of the stage's width and a share of its height has the shape that
/// the art was drawn for only on a stage of the phone's shape; elsewhere it is stretched. This is the
/// largest size of the shape that it has on that phone which the box holds: a picture or a text given it
/// keeps its shape on every stage.
Size keptShape(Size box);

} // namespace quimbo
