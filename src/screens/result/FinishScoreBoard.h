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

    /// The latest result was a win.
    static inline RunValue<bool> nextMap;

    /// Judges and records the running level and opens the window on it. Does nothing while a window is
    /// up or no level is.
    static void createScoreBoard();

    /// Makes the island that the next map should show the player's current one, in memory.
    static void setMapId();

    FinishScoreBoard(const LevelResult& result, double top);

    /// Tears down the window, the level screen and the board.
    void clearScoreBoard();

private:
    void addButtons(const Rect& frame);
    void leaveForMap();
    void onPlayAgain();
    void onPremiumPlay();
    void openMiniShop(bool afterLosses);
    void onClickShare();

    LevelResult result_;
    LifeClaim life_;
};

} // namespace quimbo
