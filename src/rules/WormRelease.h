#pragma once

#include "rules/FruitPool.h"
#include "rules/Grid.h"

namespace quimbo {

/// Puts up to that many worms of one hit point on free plain pieces, but never takes the last move away.
/// Gives their cells.
std::vector<Cell> releaseWorms(Grid& grid, const FruitPool& pool, Random& random, int amount);

} // namespace quimbo
