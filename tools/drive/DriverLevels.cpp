// The driver's short cuts into a level.

#include "board/Board.h"
#include "core/Game.h"
#include "drive/Driver.h"
#include "external/lives/LiveRecharger.h"
#include "external/premium/PremiumManager.h"
#include "screens/start/LevelStart.h"

namespace quimbo {
namespace {

// Runs before anything is closed or replaced, so a refused command leaves the game as it was.
void requireLevel(int number) {
    if (!Content::isLoaded() || !Content::graphicsLoaded()) throw DriverError("the game is still loading");
    if (number < 0 || number >= std::ssize(Content::boards()))
        throw DriverError("there is no level " + std::to_string(number));
}

// Both loops walk a copy of the child list, so that a dispose that changes the real list can't
// upset them. The life recharger stays.
void closeEverything() {
    const DisplayObject* recharger = Game::liveRecharger;
    for (const auto& child : Sprite::Children(Game::game->children()))
        if (child.get() != recharger) child->dispose();
    // The sheets are containers; the splash, a lone picture, leaves by itself.
    for (const auto& child : Sprite::Children(overlay().children()))
        if (!child->describe()) child->dispose();
    PremiumManager::resetLimits();
    PremiumManager::destroyRemovedLive();
}

void winLevelsBefore(int number) {
    PlayerData& save = Content::playerData();
    // Wins the last open entry and adds the next until the wanted level has one. With level 0 won,
    // level 1 open and number 3, it wins 1, adds 2, wins 2 and adds 3, which stays open. A save
    // that already reaches that far keeps its entries.
    while (std::ssize(save.levels) <= number) {
        if (!save.levels.empty() && !save.levels.back().completed) {
            LevelEntry& won = save.levels.back();
            won.stars = 1;
            // Just enough for the one star, and at least 1 when the threshold is 0.
            won.highscore = std::max(1, Content::getBoard(int(save.levels.size()) - 1).firstStar);
            won.completed = LooseFlag::number(true);
            won.dateFinished = dateText(now());
        }
        Content::addLevel(int(save.levels.size()), 0, 0, false);
    }
    // Levels past the last map fall on that map: with 3 maps a quotient of 5 gives 2. Without maps
    // the result is 0.
    save.currentMapId = std::min(number / Constants::levelsOnMap, std::max(0, Content::numberOfMaps() - 1));
}

} // namespace

void Driver::level(int number) {
    requireLevel(number);
    closeEverything();
    winLevelsBefore(number);
    startLevel(number);
}

void Driver::level(int number, LevelRecord record) {
    // Checked here too, because the next line already uses the number as an index. The record must
    // be in place before the level starts.
    requireLevel(number);
    Content::boards()[std::size_t(number)] = std::move(record);
    level(number);
}

Board& Driver::board() {
    if (!Board::board) throw DriverError("no level is running");
    return *Board::board;
}

void Driver::swap(Cell from, Cell to) {
    swipe(cellCentre(from), cellCentre(to));
}

Point Driver::cellCentre(Cell cell) {
    // The centre is in the board's own coordinates, while touches need the stage's.
    return board().stageTransform().apply(board().cellSize().centreOf(cell));
}

} // namespace quimbo
