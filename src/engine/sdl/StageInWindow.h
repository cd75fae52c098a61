#pragma once

#include "engine/Geometry.h"

#include <SDL.h>

namespace quimbo {

/// Where the stage lies in a window that shows it as large as fits with its proportions kept, centred
/// between black bars.
class StageInWindow {
public:
    StageInWindow(Size stage, Size window);

    Point toWindow(Point onStage) const { return origin_ + onStage * scale_; }
    Point toStage(Point inWindow) const { return (inWindow - origin_) * (1 / scale_); }

    /// The whole window, in its own coordinates.
    Rect window() const { return {0, 0, window_.width, window_.height}; }

    /// The window's pixels that show the stage: those whose middles lie on it. All the others are bars.
    SDL_Rect pixels() const { return pixelsOf({0, 0, stage_.width, stage_.height}); }

    /// The window's pixels whose middles lie in that part of the stage.
    SDL_Rect pixelsOf(const Rect& onStage) const;

private:
    Size stage_;
    Size window_;
    double scale_;
    Point origin_;
};

} // namespace quimbo
