#pragma once

#include "core/Constants.h"
#include "engine/DisplayObject.h"
#include "engine/Tween.h"

namespace quimbo {

/// Swells the object about its top-left corner and lets it shrink back.
inline void pulse(DisplayObject& object) {
    const auto shrink = [&object] { tween(object, Constants::scaleTime, {.scale = 1}); };
    tween(object, Constants::scaleTime, {.scale = 1.25, .onComplete = shrink});
}

/// Takes the scale away from a running pulse.
inline void endPulse(DisplayObject& object) {
    tween(object, 0, {.scale = 1});
    object.setScale(1);
}

} // namespace quimbo
