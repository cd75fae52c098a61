// What follows when a scan finds nothing: the next move, the bonus sequence or the end of the level.

#include "board/Board.h"
#include "board/NewHiveBar.h"
#include "engine/Scheduler.h"
#include "sounds/SoundEffectManager.h"

namespace quimbo {
namespace {

constexpr double resultDelay = 0.5;

BlockType anyLine() {
    return rulesRandom().next() < 0.5 ? BlockType::LINE_HORIZONTAL : BlockType::LINE_VERTICAL;
}

} // namespace

/// False when the bonus sequence wants another cascade step.
bool Board::settle() {
    stepsPastGoal_ = 0;
    if (limitValue <= 0) {
        settled_ = true;
        endLevel();
        return true;
    }
    if (!victory->completed()) {
        settled_ = true;
        activateTouch();
        _score.resetModifiers();
        return true;
    }
    bonus_->clearBonus();
    const bool paysInPoints = score() >= thirdStar;
    paysInPoints ? payForOneMove() : fireOneSpecial();
    return paysInPoints;
}

void Board::payForOneMove() {
    playEffect(SoundEnum::POINT_PER_MOVE);
    _score.addPoints(Constants::pointsPerMoveLeft);
    --limitValue;
    howManyMoves();
    after(Constants::timePerPointIncreaseAfterThirdStar, [this] { playFadeOut(); });
}

/// One that is on the board for free, or else a new line piece for three of the moves or seconds left.
void Board::fireOneSpecial() {
    if (const std::vector<Cell> specials = findAllSpecialsBlocks(); !specials.empty()) {
        step_.doom(rulesRandom().pick(specials));
        return;
    }
    limitValue = std::max(0, limitValue - Constants::specialPerBlocksLeft);
    howManyMoves();
    const std::vector<Cell> standardBlocks = findStandardBlocks();
    if (standardBlocks.empty()) return;
    const Cell cell = rulesRandom().pick(standardBlocks);
    changeType(cell, anyLine());
    step_.doom(cell);
}

/// Clock pieces are of no more use, so they become line pieces on the way.
std::vector<Cell> Board::findAllSpecialsBlocks() {
    std::vector<Cell> specials =
        grid_.cellsWhere([](const Piece& piece) { return piece.type >= BlockType::TIME_BONUS; });
    for (const Cell cell : specials)
        if (grid_[cell].is(BlockType::TIME_BONUS)) changeType(cell, anyLine());
    return specials;
}

std::vector<Cell> Board::findStandardBlocks() const {
    return grid_.cellsWhere([](const Piece& piece) { return piece.isMoveable && piece.isPlainOrClock(); });
}

void Board::endLevel() {
    if (ended_) return;
    display_.removeReturnButton();
    hiveBar_->clear();
    stopPlay();
}

void Board::giveUp() {
    if (ended_) return;
    Game::levelActive = false;
    hiveBar_->pauseHiveBar();
    stopPlay();
}

void Board::stopPlay() {
    ended_ = true;
    activateTouch(false);
    delayedCall(*this, resultDelay, Game::routes().createScoreBoard);
}

} // namespace quimbo
