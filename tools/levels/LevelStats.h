#pragma once

#include "levels/Trials.h"

#include <array>
#include <span>

namespace quimbo {

/// How one level went, in per cent.
struct LevelStats {
    int level = 0;
    double wins = 0;
    std::array<double, 3> stars{}; ///< Of the skilled bot's wins: those with one, two and three stars.
    double randomWins = 0;
    double shortOfFirstStar = 0; ///< Of the skilled bot's completed objectives.
    double noMovesNotices = 0;   ///< Of the plays of whichever player met more.

    /// From all trials of one level.
    static LevelStats of(std::span<const Trial> trials);
};

void printTable(std::span<const LevelStats> levels);

/// The difficulty curve as an SVG picture.
std::string plotDifficulty(std::span<const LevelStats> levels);

} // namespace quimbo
