#include "screens/result/FinishScoreBoard.h"

#include "board/Board.h"
#include "board/NewHiveBar.h"
#include "core/Game.h"
#include "external/AdvertiseManager.h"
#include "external/lives/LostLiveWindow.h"
#include "external/premium/MiniShop.h"
#include "external/premium/PremiumManager.h"
#include "external/social/Facebook.h"
#include "external/social/SharePosts.h"
#include "screens/LevelWindowKit.h"
#include "screens/level/GameScreen.h"
#include "screens/map/Map.h"
#include "screens/result/ResultButtons.h"
#include "screens/result/ResultPanel.h"
#include "screens/result/ResultRecord.h"
#include "sounds/SoundEffectManager.h"
#include "widgets/WindowFit.h"

namespace quimbo {

void FinishScoreBoard::createScoreBoard() {
    if (scoreBoard || !GameScreen::gameScreen || !Board::board) return;
    AdvertiseManager::showFullScreenAd();
    NewHiveBar::instance->pauseHiveBar();

    const LevelResult result = LevelResult::ofRunningLevel();
    playEffect(result.won() ? SoundEnum::END_OF_THE_LEVEL : SoundEnum::LOSS);
    scoreBoard = &GameScreen::gameScreen->add<FinishScoreBoard>(result);
    WindowFit fit;
    // In landscape the board stands so near the stage's top that the medal would cover the window's top.
    // Laid out as on an upright phone, the window starts below the medal, as it does there.
    scoreBoard->doIt(Game::isVertical ? Board::board->y : ResultPanel::medalHeight * stage().height);
    fit.place(*scoreBoard);
}

FinishScoreBoard::FinishScoreBoard(const LevelResult& result)
    : result_(result), whichOption(result.whichOne()),
      life_(*this, {.onNormalPlay = [this] { onPlayAgain(); },
                    .onPremiumPlay = [this] { onPremiumPlay(); },
                    .ignoresPurchases = [] { return MiniShop::miniShop != nullptr; }}) {}

void FinishScoreBoard::doIt(double top) {
    const auto& panel = add<ResultPanel>(result_, top, [this] { onClickShare(); });
    whichBoard();
    addButtons(panel.frame());
}

void FinishScoreBoard::whichBoard() {
    nextMap = result_.won();
    recordResult(result_);
    if (!result_.won()) lostLife_ = &Game::game->add<LostLiveWindow>();
}

void FinishScoreBoard::addButtons(const Rect& frame) {
    const auto hang = [&](DisplayObject& button, double across) { hangResultButton(button, frame, across); };
    ImageButton& retry = addButton(*this, "butt_reload", [this] { onClickAgainButton(); });
    hang(retry, 0);
    if (whichOption != Constants::firstLost)
        hang(addButton(*this, "butt_ok", [this] { onClickNextButton(); }), result_.won() ? 1 : 0.5);
    if (!result_.won()) hang(addAidButton(*this, [this] { onClickPremiumButton(); }), 1);
    // On an upright stage the exit button is drawn over retry's lower corner, where a tap is retry's.
    addCornerButton(*this, "butt_main_exit", [this] { onClickExitButton(); }).yieldTo(retry);
}

void FinishScoreBoard::clearScoreBoard() {
    // A late purchase can restart the level while this is still up; it would lie buried for good.
    if (lostLife_) lostLife_->dispose();
    GameScreen::gameScreen->removeAll();
}

void FinishScoreBoard::onClickNextButton() {
    clearScoreBoard();
    setMapId();
    Map::open();
}

void FinishScoreBoard::onClickExitButton() {
    playEffect(SoundEnum::END);
    onClickNextButton();
}

void FinishScoreBoard::onPlayAgain() {
    if (PremiumManager::failCounter >= Constants::failLimit) return openMiniShop(true);
    clearScoreBoard();
    GameScreen::startGame(result_.level);
}

void FinishScoreBoard::onPremiumPlay() {
    openMiniShop(false);
}

void FinishScoreBoard::openMiniShop(bool afterLosses) {
    const auto closeResult = [] {
        if (scoreBoard) scoreBoard->clearScoreBoard();
    };
    MiniShop::open(*Game::game, result_.level,
                   {.onCloseShop = closeResult,
                    .openQuestWindow = false,
                    .fail = afterLosses,
                    .openedFrom = afterLosses ? "auto" : "button"});
}

void FinishScoreBoard::onClickShare() {
    Facebook::shareAfterLogIn(*this, scorePost(result_.level, result_.score));
}

} // namespace quimbo
