#pragma once

#include "engine/Ease.h"
#include "engine/Geometry.h"
#include "engine/Owner.h"

#include <functional>
#include <optional>

namespace quimbo {

class DisplayObject;

/// Where a tween takes its target: `tween(jar, 1.25, {.x = 400, .y = -140, .onComplete = ...})`.
struct TweenTo {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale; ///< Both axes.
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> alpha;
    std::optional<double> width;
    std::optional<Point> via; ///< The position passes through this point, half way along a curve.
    Ease ease = Ease::QuadOut;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

/// Starts a tween that the target owns. It takes its properties over from the target's running tweens;
/// one that is left with none ends without its completion.
Handle tween(DisplayObject& target, double seconds, TweenTo to);

void killTweensOf(DisplayObject& target);

} // namespace quimbo
