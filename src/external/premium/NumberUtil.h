#pragma once

#include "engine/Random.h"
#include "engine/Runtime.h"

#include <cmath>

namespace quimbo::NumberUtil {

/// Uniform in [min, max).
inline double getRandomWithinRange(double min, double max) {
    return looksRandom().between(min, max);
}

/// That number, rounded: `min` and `max` come half as often as those between them.
inline int getRandomIntWithinRange(int min, int max) {
    return static_cast<int>(std::lround(getRandomWithinRange(min, max)));
}

} // namespace quimbo::NumberUtil
