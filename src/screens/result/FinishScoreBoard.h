#pragma once

#include "engine/PerRun.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "external/lives/LifeClaim.h"
#include "screens/result/LevelResult.h"

namespace quimbo {

/// The result window: ends the level on the screen, shows how it went and offers the ways on.
class FinishScoreBoard : public Sprite {
public:
    static inline Ref<FinishScoreBoard> scoreBoard;

    /// The latest result was a win, and no map has followed it yet.
    static inline RunValue<bool> nextMap;

    /// Judges and records the running level and opens the window on it. Does nothing while a window is
    /// up or no level is.
    static void createScoreBoard();

    /// Makes the island that the next map should show the player's current one, in memory.
    static void setMapId();

    explicit FinishScoreBoard(const LevelResult& result);

    /// Tears down the window, the level screen and the board.
    void clearScoreBoard();

private:
    /// Builds the window, its frame starting at `top`, and acts on the outcome.
    void doIt(double top);
    /// All that the outcome does beyond its pictures.
    void whichBoard();
    void addButtons(const Rect& frame);
    void onClickNextButton();
    void onClickExitButton();
    void onClickAgainButton() { life_.playNormally(); }
    void onClickPremiumButton() { life_.playWithAid(); }
    void onPlayAgain();
    void onPremiumPlay();
    void openMiniShop(bool afterLosses);
    void onClickShare();

    LevelResult result_;
    Constants::Outcome whichOption;
    LifeClaim life_;
    Ref<Sprite> lostLife_;
};

} // namespace quimbo
