#pragma once

#include "endurance/Player.h"
#include "endurance/Rounds.h"
#include "support/GameTest.h"

#include <map>

namespace quimbo {

/// The real game at a low frame rate, which changes nothing but the time that a test takes.
class EnduranceTest : public GameTest {
protected:
    using Files = std::map<std::string, std::string>;

    EnduranceTest() { options.fps = 4; }

    Player player() { return Player(game()); }

    /// The bytes of every file in the storage folder, by name.
    Files storedFiles() const;

    /// Quits, and makes the storage folder hold just these.
    void restore(const Files& files);

    /// The files of a player who has won that many levels, has bought something and has lost a life.
    Files filesAfter(int levelsFinished);
};

} // namespace quimbo
