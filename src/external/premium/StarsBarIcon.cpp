/*
 * Shows a picture with its count and keeps the text in place as the number changes.
 */
#include "external/premium/StarsBarIcon.h"

#include "widgets/WindowKit.h"

#include <fmt/core.h>

namespace quimbo {

StarsBarIcon::StarsBarIcon(std::string_view texture, int count)
    : count_(count), picture_(addImage(*this, texture).bounds()),
      countText_(
          addText(*this, fmt::format("x{}", count), {.fontSize = 82, .borderSize = 7, .uppercase = false})) {
    placeCount();
}

void StarsBarIcon::updateCount(int count) {
    count_ = count;
    countText_.changeTexture(fmt::format("x{}", count));
    // The new text may have another width, as from x9 to x10, so it is anchored again by its
    // bottom left corner.
    placeCount();
}

void StarsBarIcon::placeCount() {
    countText_.place(anchor::bottomLeft, picture_.at({0.35, 1}));
}

} // namespace quimbo
