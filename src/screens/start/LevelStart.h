#pragma once

namespace quimbo {

/// Leaves the map and the menu, whichever is up, and starts a level. The caller has taken its life.
void startLevel(int level);

} // namespace quimbo
