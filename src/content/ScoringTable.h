#pragma once

#include "engine/JsonView.h"

namespace quimbo {

/// A band of counts and the multiplier that it earns.
struct Threshold {
    static constexpr int noUpperEnd = -1;

    int lower = 0;
    int upper = 0;
    int value = 1;

    bool inBounds(int count) const { return count >= lower && (upper == noUpperEnd || count <= upper); }
};

/// The scoring file: points for each event, and the bands of the two multipliers.
struct ScoringTable {
    int bigJar = 0;
    int fillBigJar = 0;
    int damageHive = 0;
    int destroyHive = 0;
    int mushroom = 0;
    int damageJar = 0;
    int destroyJar = 0;
    int damageStone = 0;
    int destroyStone = 0;
    int standard = 0;
    int timeBonus = 0;
    int lineHorizontal = 0;
    int lineVertical = 0;
    int vortex = 0;
    int cross = 0;
    int crossBomb = 0;
    int bomb = 0;
    int bonusComplete = 0;
    int damageChain = 0;
    int destroyChain = 0;
    std::vector<Threshold> combo;
    std::vector<Threshold> count;

    /// A missing number is 0 and a missing list is empty. Throws BadData for a negative value.
    static ScoringTable fromJson(JsonView json);
};

} // namespace quimbo
