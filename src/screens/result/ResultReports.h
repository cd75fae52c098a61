#pragma once

// What the outside services are told about a level's end.

namespace quimbo {

void reportWin(int level, int score);
void reportLoss(int level);

/// The achievement of a premium level, and the partner's mission.
void reportFirstWin(int level);

/// The sum of the player's best scores.
void reportTotalScore();

} // namespace quimbo
