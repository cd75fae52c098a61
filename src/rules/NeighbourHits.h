#pragma once

// Each of these queues its kind of obstacle for one hit when it stands beside a destroyed piece.

#include "rules/Step.h"

namespace quimbo {

void checkForStones(Step& step);
void checkForHives(Step& step);
void checkForBigJars(Step& step);

} // namespace quimbo
