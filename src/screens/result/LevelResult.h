#pragma once

#include "content/LevelRecord.h"
#include "core/Constants.h"

#include <array>

namespace quimbo {

/// How one attempt at a level ended, and where the player stood before it.
struct LevelResult {
    struct Goal {
        VictoryType type = VictoryType::VICTORY_POINTS;
        Fruit fruit = Fruit::RANDOM;
        int count = 0;
        bool completed = false;
    };

    int level = 0;
    int score = 0;
    std::array<int, 3> starScores{};
    std::optional<Goal> goal;
    int previousBest = 0; ///< 0 when the level has never been won.
    int previousStars = 0;

    /// The level that is on the screen, as it stands now.
    static LevelResult ofRunningLevel();

    int island() const { return level / Constants::levelsOnMap; }
    bool scoreSuffices() const { return score >= starScores[0]; }
    bool won() const { return !goal || (goal->completed && scoreSuffices()); }
    Constants::Outcome whichOne() const;
    int howStars() const;
};

} // namespace quimbo
