#pragma once

#include "engine/TextLayout.h"

namespace quimbo {

struct TextPaint {
    std::uint32_t colour = 0xFFFFFF;
    std::uint32_t outlineColour = 0;
    double outlineRadius = 0;
};

/// Paints a text into the middle of a new bitmap, at `density` pixels per unit of the layout.
Bitmap paintText(const TextLayout& layout, const TextPaint& paint, double density, int width, int height);

} // namespace quimbo
