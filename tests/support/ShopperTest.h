#pragma once

#include "support/EconomyTest.h"

namespace quimbo {

/// A player who finds their way to the shops and gates by touches.
class ShopperTest : public EconomyTest {
protected:
    /// Launches the game with adverts off and declines the daily reward. Offline, the store isn't asked
    /// for what it still owes until the game reconnects.
    void launchToMenu(bool online = true);

    /// On to the map, past a star reward.
    void launchToMap(bool online = true);

    /// The texts on the star bar: lives, stars, moves, time, easy bonuses.
    std::vector<std::string> starsBarCounts();

    /// The analytics events logged since the log was last read.
    std::vector<std::string> analytics();
};

} // namespace quimbo
