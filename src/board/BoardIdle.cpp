// What happens without the player: hints, the jar reminder, the shuffle and the hives' worms.

#include "board/Board.h"
#include "board/NewHiveBar.h"
#include "board/Pulse.h"
#include "board/TimeClass.h"
#include "engine/Scheduler.h"
#include "rules/MoveSearch.h"
#include "rules/Shuffle.h"
#include "rules/WormRelease.h"
#include "sounds/SoundEffectManager.h"

namespace quimbo {
namespace {

constexpr int chainsPerSpawn = 3;
constexpr int hiveTickMilliseconds = 25;

} // namespace

void Board::tipControl() {
    // A hint needs an enabled board and a full tipDelay since the last hint or accepted swap. The
    // flag stays set until unmarkSuggestedMoves(), which also restarts the wait.
    if (tipDisplayed || !listenersOn || TimeClass::time->getTime() - timeLastSwap < Constants::tipDelay)
        return;
    tipDisplayed = true;
    markSuggestedMoves();
}

void Board::markSuggestedMoves() {
    const std::vector<Move> availableMoves = findAllAvailableMoves(grid_, fruitPool);
    if (availableMoves.empty()) {
        // A finger that is down as the window opens must not play a move when it lifts.
        input_.forgetTouch();
        return display_.mixWindow();
    }
    // The hint shows the lowest move by compareMoves, not the best one.
    const Move& weakest = *std::ranges::min_element(availableMoves, compareMoves);
    suggestedMoves[0] = data[weakest.firstPos];
    suggestedMoves[1] = data[weakest.secondPos];
    for (Block* block : suggestedMoves)
        block->scaleUp();
    hintEnd_ = delayedCall(*this, 2 * Constants::scaleTime, [this] { unmarkSuggestedMoves(); });
}

void Board::unmarkSuggestedMoves() {
    // Reached from the timer or from an accepted swap. In the second case the timer is still
    // pending and could otherwise cut a later hint short. With no hint running, the slots are null
    // and are skipped.
    hintEnd_.cancel();
    for (Ref<Block>& block : suggestedMoves) {
        if (block) endPulse(*block);
        block = nullptr;
    }
    tipDisplayed = false;
    timeLastSwap = TimeClass::time->getTime();
}

void Board::jarReminderControl() {
    const int second = TimeClass::time->getTime();
    if (second - timeJarReminder < Constants::reminderDelay) return;
    timeJarReminder = second;
    markJars();
}

void Board::markJars() {
    grid_.forEachCell([&](Cell cell) {
        if (jars[cell]) jars[cell]->scaleUp();
    });
}

void Board::shuffleBoard() {
    if (ended_) return;
    activateTouch(false);
    input_.clearSelection();
    const auto origins = shuffleGrid(grid_, fruitPool, rulesRandom());
    // With a result, playShuffle() gives touch back after the animation; without one the level
    // ends.
    origins ? playShuffle(*origins) : endLevel();
}

void Board::playShuffle(const PerCell<Cell>& origins) {
    // moveBlockTo() overwrites `data` as it goes, so origins are looked up in a copy. If two
    // blocks trade places, the second lookup would otherwise find the block just put there.
    const PerCell<Block*> before = data;
    grid_.forEachCell([&](Cell cell) {
        if (!isShuffled(grid_[cell], fruitPool)) return;
        moveBlockTo(*before[origins[cell]], cell);
        const Point corner = cellSize_.cornerOf(cell);
        tween(*data[cell], Constants::shuffleTime, {.x = corner.x + 1, .y = corner.y + 1});
    });
    after(Constants::shuffleTime, [this] { activateTouch(); });
    playEffect(SoundEnum::SHUFFLE);
}

void Board::startHiveCycle() {
    hiveBar_->onFull.add(*this, [this] {
        // The list is read each time the bar fills, so two hives ask for two lots of three chains,
        // and destroyed hives ask for none.
        for (std::size_t hive = 0; hive < hives.size(); ++hive)
            spawnChains(chainsPerSpawn);
    });
    // 25 ms per tick makes 40 ticks a second, multiplied by the seconds between spawns.
    hiveBar_->makeHiveTimer(hiveTickMilliseconds, 1000 / hiveTickMilliseconds * Constants::timeBetweenSpawns);
    hiveBar_->addGraphics();
}

void Board::greyHiveBar() {
    hiveBar_->clear();
    hiveBar_->addEmptyBar();
}

void Board::spawnChains(int amount) {
    const std::size_t moveRecords = findAllAvailableMoves(grid_, fruitPool).size();
    // With no move left, no worms are released. With one or two they still are, but without the
    // wasp.
    if (moveRecords == 0) return;
    if (moveRecords > 2) effects_.playWasp();
    for (const Cell cell : releaseWorms(grid_, fruitPool, rulesRandom(), amount))
        data[cell]->addChain();
    // A worm may just have taken the selected piece, which can then no longer be swapped.
    input_.dropHeldSelection();
}

} // namespace quimbo
