#pragma once

#include "board/Block.h"
#include "engine/Ref.h"

namespace quimbo {

class Board;

/// Turns taps and swipes into swaps. It goes by cells, so a piece that is still bouncing can be played.
class BoardInput {
public:
    explicit BoardInput(Board& board) : board_(board) {}

    void control(const Touch& touch);

    void clearSelection();

    /// Lets go of the selected piece if a worm has taken it.
    void dropHeldSelection();

    /// A finger that is down now does nothing when it lifts.
    void forgetTouch() { tStart.reset(); }

private:
    Cell cellUnder(Point onStage) const;
    Cell clamped(Cell cell) const;
    bool isFree(Cell cell) const;
    void select(Cell cell);
    void tap(Cell cell);
    void swipe(Cell from, Cell to);

    Board& board_;
    Ref<Block> fBlock;          ///< The selected piece.
    std::optional<Cell> tStart; ///< Where the running touch began.
};

} // namespace quimbo
