#pragma once

#include "drive/Bot.h"

#include <filesystem>

namespace quimbo {

class Driver;

/// One play of one level. Plain data, because it comes back from a worker process.
struct Trial {
    int level = 0;
    Skill skill = Skill::Skilled;
    std::uint64_t seed = 0;

    int score = 0;
    int stars = 0; ///< 0 for a loss.
    bool completed = false;
    int limitLeft = 0; ///< When the objective was completed.
    bool sawNoMovesNotice = false;
};

/// Plays the trial in a loaded game and fills in its outcome.
void play(Driver& game, Trial& trial);

/// Plays them all, on all cores, with a progress line. Throws FatalError when a play fails.
void playAll(std::vector<Trial>& trials, const std::filesystem::path& bundle);

} // namespace quimbo
