#pragma once

#include "board/Board.h"
#include "support/GameTest.h"

namespace quimbo {

/// The level of a drawing; assets/levels/README.md explains the signs.
LevelRecord levelOf(std::string_view drawing);

/// Plays drawn levels in the real game.
class LevelTest : public GameTest {
protected:
    /// From a swap to just after its first drop, when no refill has been scanned yet.
    static constexpr double firstDrop = 0.5;

    /// Starts the level, after launching the game if it isn't running.
    Board& play(std::string_view drawing) { return play(levelOf(drawing)); }
    Board& play(LevelRecord level);

    Board& board() { return game().board(); }
    const Piece& at(Cell cell) { return board().grid()[cell]; }

    void swap(Cell from, Cell to, double thenWait = firstDrop);

    /// Swipes the first move that the board has, or accepts the shuffle. Does nothing while it is busy.
    void makeAnyMove();

    void playToTheEnd();
};

} // namespace quimbo
