#pragma once

#include "rules/Swap.h"

namespace quimbo {

/// Marks every run and every mushroom of the last row, and notes on the pieces which special pieces they
/// will leave. `lastSwaps` is given for the first scan after a swap, whose fours earn their line piece at
/// the swapped cell.
void scanGrid(Step& step, std::optional<Swap> lastSwaps = {});

/// The scan of one cell.
void checkBlock(Step& step, Cell cell, std::optional<Swap> lastSwaps = {});

} // namespace quimbo
