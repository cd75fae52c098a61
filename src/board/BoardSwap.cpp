// The player's swap, and the pictures and sounds of what the rules mark.

#include "board/Board.h"
#include "sounds/SoundEffectManager.h"

namespace quimbo {

void Board::swapPosition(Swap swap) {
    // Touch stays off for the whole cascade, until settle() finds nothing left to drop and turns
    // it back on if the level continues.
    activateTouch(false);
    settled_ = false;
    lastSwaps = swap;
    playEffect(SoundEnum::SWAP);

    if (isAccepted(grid_, swap)) {
        // The blocks go first: the special pieces that the swap sets off report their new cells.
        Block& first = *data[swap.first];
        // `first` was taken beforehand because this call overwrites its slot in `data`.
        moveBlockTo(*data[swap.second], swap.first);
        moveBlockTo(first, swap.second);
        swapPieces(step_, swap);
        // Comes after the moves, so `data` at each cell already holds the block that has to slide
        // in there.
        slide(swap.first);
        slide(swap.second);
        unmarkSuggestedMoves();
        // Under a time limit a swap costs nothing here, and a refused swap costs no move under
        // either limit.
        if (limitType == LimitType::MOVES_LIMIT) {
            --limitValue;
            howManyMoves();
        }
    } else {
        playEffect(SoundEnum::NO_SWAP);
        // Both blocks keep their cells; this is animation alone.
        nudge(swap.first, swap.second);
        nudge(swap.second, swap.first);
    }
    // A refused swap goes through checkBoard() too, which is its way back to settle() and to
    // active touch.
    playSwap();
}

void Board::playSwap() {
    swapTweens.start();
    after(Constants::moveTime, [this] { checkBoard(); });
}

void Board::slide(Cell to) {
    const Point corner = cellSize_.cornerOf(to);
    swapTweens.add(*data[to], Constants::moveTime, {.x = corner.x, .y = corner.y});
}

/// Half way to the other cell and back.
void Board::nudge(Cell cell, Cell towards) {
    const Point home = cellSize_.cornerOf(cell);
    const Point turn = (home + cellSize_.cornerOf(towards)) * 0.5;
    swapTweens.add(*data[cell], Constants::moveTime,
                   {.x = home.x, .y = home.y, .via = turn, .ease = Ease::Linear});
}

// Queues both halves of the fade at once; playFadeOut() starts the first batch and playFadeIn()
// the second.
void Board::pieceFades(Cell cell) {
    fadeOutBlock(cell);
    fadeInBlock(cell);
}

void Board::fadeOutBlock(Cell cell) {
    Block& block = *data[cell];
    // Runs when the fade starts, not when it is queued, so the burst is chosen by the block's
    // state at that moment. The block is held by reference and must still exist then.
    const auto burst = [this, &block] { effects_.playParticleDestroy(block); };
    fadeOutTweens.add(block, Constants::fadeTime, {.alpha = 0.5, .onStart = burst});
}

void Board::fadeInBlock(Cell cell) {
    fadeInTweens.add(*data[cell], Constants::fadeTime, {.alpha = 1});
}

void Board::specialFired(BlockType type) {
    playEffect(type == BlockType::COLOR ? SoundEnum::LIGHTNING : SoundEnum::BOMB);
}

void Board::becameCross(Cell cell) {
    data[cell]->loadPicture();
}

void Board::fruitCharged(Cell cell) {
    data[cell]->hidePic();
}

} // namespace quimbo
