/*
 * Fits the stage into a window at the smaller of the two scales, centres it, and turns parts of it
 * into whole pixels.
 */
#include "engine/sdl/StageInWindow.h"

#include <algorithm>
#include <cmath>

namespace quimbo {
namespace {

/// The first pixel whose middle lies at or past the coordinate.
int firstPixelFrom(double coordinate) {
    // 99.5 gives 99, as that pixel's middle is at 99.5 itself, and 99.6 gives 100.
    return int(std::ceil(coordinate - 0.5));
}

} // namespace

StageInWindow::StageInWindow(Size stage, Size window)
    : stage_(stage), window_(window),
      scale_(std::min(window.width / stage.width, window.height / stage.height)),
      origin_{(window.width - scale_ * stage.width) / 2, (window.height - scale_ * stage.height) / 2} {}

SDL_Rect StageInWindow::pixelsOf(const Rect& onStage) const {
    const Point topLeft = toWindow(onStage.at(anchor::topLeft));
    const Point bottomRight = toWindow(onStage.at(anchor::bottomRight));
    const int left = firstPixelFrom(topLeft.x);
    const int top = firstPixelFrom(topLeft.y);
    // Sizes are differences of rounded edges, so parts that touch on the stage neither overlap nor
    // leave a gap.
    return {left, top, firstPixelFrom(bottomRight.x) - left, firstPixelFrom(bottomRight.y) - top};
}

} // namespace quimbo
