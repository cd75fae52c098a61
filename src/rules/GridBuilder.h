#pragma once

#include "rules/Grid.h"
#include "rules/PieceMaker.h"

namespace quimbo {

/// A level's first grid: without a run and with a move, unless the level leaves no way to get there.
/// Hive halves and jar quarters that lack a partner become fruits.
Grid buildGrid(const LevelRecord& level, PieceMaker& maker, int clockSeconds = 0);

} // namespace quimbo
