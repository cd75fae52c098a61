// One cascade step, phase by phase: scan and fade out at 0 s, fade in at 0.125, drop at 0.25, new special
// pieces at 0.45, and the next scan at 0.65.

#include "board/Board.h"
#include "board/TimeClass.h"
#include "engine/Trace.h"
#include "rules/Blasts.h"
#include "rules/MatchScan.h"
#include "sounds/SoundEffectManager.h"

#include <utility>

namespace quimbo {
namespace {

constexpr double pauseAfterDrop = 0.2;
constexpr double pauseAfterSpawn = 0.2;
// Longer than pauseAfterSpawn, so a new special is still fading in when the next scan runs 0.2 s
// after it was placed.
constexpr double specialFadeTime = 0.6;
constexpr double refillHeight = 40;

} // namespace

void Board::checkBoard() {
    // A pool of one fruit refills into matches for ever, and a level whose goal is met can't be paused.
    constexpr int longestCascade = 150;
    // The count rises only while the goal is met, and settle() puts it back to 0. On the 151st
    // such step the scan is skipped and the limit zeroed, so that settle() takes its end-of-level
    // branch once nothing is left to drop.
    if (victory->completed() && ++stepsPastGoal_ > longestCascade) {
        limitValue = 0;
        howManyMoves();
    } else {
        // The swap is handed to the first scan after it and cleared in the same move, so later
        // steps of the cascade scan without one.
        scanGrid(step_, std::exchange(lastSwaps, std::nullopt));
    }
    playFadeOut();
}

void Board::playFadeOut() {
    if (victory->completed()) {
        _score.endLevelModifier = Constants::endLevelPointMultiplier;
        TimeClass::time->stopTime();
        greyHiveBar();
    }
    // payForOneMove() also enters here, without a scan. When settle() returns false it may have
    // doomed a piece, so the step carries on. If it found no piece to doom, the step runs empty
    // and the next one spends more of the limit.
    if (step_.blocksToDrop.empty() && settle()) return;

    _score.increaseCombo();
    checkForSpecials(step_, goalIs(VictoryType::VICTORY_BIGJARS));
    // Has to come before the start of the fade-out batch, because dmgChain() adds its worm fades
    // to it.
    dealDmg();
    fadeOutTweens.start();
    after(Constants::fadeTime, [this] { playFadeIn(); });
}

void Board::playFadeIn() {
    fadeInTweens.start();
    after(Constants::fadeTime, [this] { dropBlocks(); });
}

void Board::dropBlocks() {
    // These cells were noted before anything moved, so they must be used up before dropBlock()
    // shifts the columns.
    for (const Cell cell : std::exchange(wormsHit_, {}))
        destroyChain(cell);
    while (!step_.blocksToDrop.empty()) {
        const Cell cell = step_.blocksToDrop.front();
        step_.blocksToDrop.erase(step_.blocksToDrop.begin());
        _score.increaseCount();
        dropBlock(cell);
    }
    playDrop();
}

void Board::dropBlock(Cell cell) {
    // A copy, not a reference: the column shift and the refill change the grid, while
    // reportDestroyed() still needs the piece as it was.
    const Piece piece = grid_[cell];
    if (piece.whenDropped > BlockType::STANDARD)
        specialsToSpawn.push_back({cell, piece.whenDropped, piece.fruit});
    _score.increaseScore(piece.type);

    Block& destroyed = *data[cell];
    const Cell top = step_.liftToTop(cell);
    // Works upwards from the gap. With the cell at y = 4 and the top at y = 1, the blocks from 3,
    // 2 and 1 move to 4, 3 and 2, and the destroyed block then goes to 1. Its reference was taken
    // first because its slot in `data` is overwritten on the first turn.
    for (Cell lower = cell; lower != top; --lower.y) {
        moveBlockTo(*data[lower + towards::up], lower);
        data[lower]->fell = true;
    }
    moveBlockTo(destroyed, top);

    reportDestroyed(piece);
    Block& refill = replacePiece(top);
    // Lifts the new piece above its resting place; the flag below makes playDrop() bring it down.
    refill.y -= refillHeight;
    refill.fell = true;
}

void Board::reportDestroyed(const Piece& piece) {
    if (Bonus* bonus = Bonus::currentBonus; bonus && piece.joinsRuns() && piece.fruit == bonus->fruit())
        bonus->increaseProgress();
    if (goalIs(VictoryType::VICTORY_FRUITS) && piece.fruit == victory->fruit()) increaseProgress();

    if (piece.is(BlockType::TIME_BONUS)) {
        if (limitType != LimitType::TIME_LIMIT)
            trace("We shouldnt have time bonus in level without time limit!");
        else if (piece.clock)
            limitValue += *piece.clock;
        else
            trace("where is my clock!");
    } else if (piece.is(BlockType::MUSHROOM)) {
        playEffect(SoundEnum::MUSHROOM);
        if (goalIs(VictoryType::VICTORY_MUSHROOMS)) increaseProgress();
        --maker_.mushroomsOnBoard;
        countMushroomLimit();
    } else if (piece.isHive()) {
        playEffect(SoundEnum::WASPS);
        // dmgHive() took the hive off this list when its hit points ran out, so the list is
        // already empty when the last one drops.
        if (hives.empty()) greyHiveBar();
    }
}

void Board::playDrop() {
    playEffect(SoundEnum::REMOVING_FRUIT);
    playEffect(SoundEnum::FALL);
    grid_.forEachCell([&](Cell cell) {
        // Reading the flag also resets it, so a block that sank several cells gets one tween,
        // straight to its final place.
        if (!std::exchange(data[cell]->fell, false)) return;
        const Point corner = cellSize_.cornerOf(cell);
        tween(*data[cell], Constants::dropTime, {.x = corner.x, .y = corner.y, .ease = Ease::BounceOut});
    });
    after(pauseAfterDrop, [this] { spawnSpecials(); });
}

void Board::spawnSpecials() {
    for (; !specialsToSpawn.empty(); specialsToSpawn.pop_back()) {
        auto [cell, type, fruit] = specialsToSpawn.back();
        // Drops may have changed what lies at the recorded cell, so the search goes down the
        // column to the first plain piece. If (3, 4) doesn't qualify but (3, 5) does, the special
        // appears at (3, 5). Running off the bottom discards it, and the loop header still pops
        // the entry.
        while (grid_.contains(cell) && !fruitPool.holdsPlain(grid_[cell]))
            ++cell.y;
        if (!grid_.contains(cell)) continue;
        Block& special = replacePiece(cell, type, fruit);
        special.alpha = 0;
        specialTweens.add(special, specialFadeTime, {.alpha = 1});
    }
    playSpecial();
}

void Board::playSpecial() {
    specialTweens.start();
    after(pauseAfterSpawn, [this] { checkBoard(); });
}

} // namespace quimbo
