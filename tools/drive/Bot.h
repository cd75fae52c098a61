#pragma once

#include "engine/Random.h"
#include "rules/Swap.h"

namespace quimbo {

class Board;

enum class Skill {
    Skilled,  ///< Looks one move ahead with the objective in mind. It can't see refills.
    AnyLegal, ///< Makes any swap that the board accepts.
};

/// Chooses moves from what a player sees. Its chance is its own, so it doesn't disturb the game's.
class Bot {
public:
    Bot(Skill skill, std::uint64_t seed) : skill_(skill), random_(seed) {}

    /// Nothing when the board accepts no swap.
    std::optional<Swap> choose(const Board& board);

private:
    Skill skill_;
    Random random_;
};

} // namespace quimbo
