// Pausing, leaving, the no-moves notice and the end of a time level.

#include "board/Board.h"
#include "board/NewHiveBar.h"
#include "board/TimeClass.h"
#include "external/AdvertiseManager.h"
#include "external/premium/PremiumManager.h"
#include "screens/level/GameScreen.h"
#include "screens/level/NoMovesNotice.h"
#include "screens/level/PauseMenu.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

// Every stop here needs one matching restartTimers, which undoes the two steps in reverse order.
void stopTimers() {
    NewHiveBar::instance->pauseHiveBar();
    TimeClass::time->stopTime();
}

void restartTimers() {
    TimeClass::time->timeStart();
    NewHiveBar::instance->resumeHiveBar();
}

} // namespace

void GameScreen::addPauseButton() {
    returnButton = &addButton(layer_, "butt_main_pause", [this] { pause(); });
    returnButton->fitHeight(Constants::exitButtonHeight()).place(anchor::topLeft, layout_.pauseButton);
    // A finger that came down earlier can still lift from it when it is hidden or covered.
    returnButton->enabled = [this] {
        return returnButton->visible && !notice_ && !board->victory->completed();
    };
}

void GameScreen::removeReturnButton() {
    returnButton->visible = false;
}

// The pause button is only hidden, not destroyed, so its bounds can still be handed to the menu,
// which lays its exit button there.
void GameScreen::pause() {
    stopTimers();
    removeReturnButton();
    const auto resume = [this] {
        restartTimers();
        clearEndPausa();
    };
    pauseMenu_ = &add<PauseMenu>(
        *board, returnButton->bounds(),
        PauseMenu::Actions{.resume = resume, .goHome = [this] { goHome(); }, .giveUp = [this] { giveUp(); }});
}

// watchTime also calls this with no menu open, hence the test. Adding the button to the layer
// again brings it to the top.
void GameScreen::clearEndPausa() {
    if (pauseMenu_) pauseMenu_->dispose();
    returnButton->visible = !board->ended();
    layer_.addChild(*returnButton);
}

void GameScreen::goHome() {
    removeAll();
    PremiumManager::resetLimits();
    PremiumManager::destroyRemovedLive();
    Game::showMenu(true);
}

void GameScreen::giveUp() {
    board->giveUp();
    AdvertiseManager::showFullScreenAd();
}

void GameScreen::mixWindow() {
    // While a notice stands, further calls do nothing, so neither the timers are stopped twice nor
    // a second window added.
    if (notice_) return;
    stopTimers();
    notice_ = &add<NoMovesNotice>([this] { onClickResumeButton(); });
}

void GameScreen::onClickResumeButton() {
    notice_->dispose();
    restartTimers();
    board->shuffleBoard();
}

// The display stops at 0 while limitValue runs on below it. At 0 the level still goes on; at -1
// the player still sees 0 and the level ends, but only on a call that finds the board settled.
void GameScreen::watchTime() {
    showLimit(std::max(0, board->limitValue));
    if (board->limitValue >= 0 || !board->settled()) return;
    TimeClass::time->stopTime();
    if (board->ended()) return;
    // The windows must go before endLevel, so that none is left over the ended board.
    clearEndPausa();
    if (notice_) notice_->dispose();
    board->endLevel();
}

} // namespace quimbo
