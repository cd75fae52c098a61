#pragma once

// What the special pieces mark when they go off. The order of marking is the order of the drop.

#include "rules/Step.h"

namespace quimbo {

/// Sets off every special piece in `blocksToDrop`, also those that join it meanwhile, reports the jar
/// under each destroyed piece, and then queues the obstacles beside them.
void checkForSpecials(Step& step, bool bigJarsFill);

void executeLineHorizontal(Step& step, Cell cell);
void executeLineVertical(Step& step, Cell cell);
void executeCross(Step& step, Cell cell);
void executeBombCross(Step& step, Cell cell);

/// RANDOM stands for a fruit of the pool.
void executeColor(Step& step, Cell cell, Fruit fruit);

void executeBomb(Step& step, Cell cell, int radius = 1);
void executeDualBomb(Step& step, Cell first, Cell second, int radius = Constants::dualBombRadius);

} // namespace quimbo
