#pragma once

#include "screens/result/LevelResult.h"

namespace quimbo {

/// Settles all that follows from a result: the reports, the held life, the failure counter, the player
/// save, the aids and the next level's gate.
void recordResult(const LevelResult& result);

} // namespace quimbo
