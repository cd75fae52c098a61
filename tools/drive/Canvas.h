#pragma once

#include "engine/DrawList.h"

namespace quimbo {

/// Draws a frame without a window or a GPU, with the filtering and blending that a GPU would use.
/// (SDL's software renderer rounds every picture to whole pixels and doesn't filter turned ones.)
Bitmap rasterise(const DrawList& list, Size size);

} // namespace quimbo
