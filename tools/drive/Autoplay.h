#pragma once

#include "drive/Bot.h"

namespace quimbo {

class Driver;

/// What happened on the way through a level.
struct PlayNotes {
    bool sawNoMovesNotice = false;
    std::optional<int> limitLeft; ///< Moves or seconds to spare when the objective was completed.
};

/// Plays the running level by touches until it has ended. The bot looks at each settled board for 2.5 s
/// before it moves, and closes a notice, a pause menu or an advert that is in its way.
/// Throws DriverError when there is no level or it can't be played.
PlayNotes playLevel(Driver& driver, Bot& bot);

/// The skilled bot plays the running level until the result window is open.
void autoplay(Driver& driver);

} // namespace quimbo
