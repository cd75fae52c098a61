#pragma once

#include "bake/Image.h"

namespace quimbo::bake {

/// Gives the clear pixels round every shape the shape's colour, and keeps them clear. With straight alpha,
/// smooth scaling mixes them into the edge, which would otherwise turn dark.
void bleedColour(Image& image);

} // namespace quimbo::bake
