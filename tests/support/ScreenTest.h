#pragma once

#include "support/LevelTest.h"

namespace quimbo {

/// Walks through the screens by touches, with no advert or daily reward in the way.
class ScreenTest : public LevelTest {
protected:
    void toMenu();

    /// From the menu, past the windows that greet the player.
    void toMap();

    /// Closes the star reward and gate messages that lie over the map.
    void closeMessages();

    /// The island picture's top left corner.
    Point mapCorner(int island = 0);

    /// Makes a level one that any single move wins.
    void makeEasy(int level);

    // Each ends the running level and waits for the result window.
    void win();
    void giveUp(); ///< Also closes the lost-life popup.
};

} // namespace quimbo
