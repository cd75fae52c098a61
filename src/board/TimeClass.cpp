#include "board/TimeClass.h"

#include "board/Board.h"

namespace quimbo {

// Without a board, currentTime catches up at a later tick, but the limit does not.
void TimeClass::tick() {
    Board* board = Board::board;
    if (!board) return;
    currentTime = timer_.currentCount();
    if (board->limitType == LimitType::TIME_LIMIT && board->limitValue > -1) --board->limitValue;
}

} // namespace quimbo
