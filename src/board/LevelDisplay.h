#pragma once

#include "engine/Geometry.h"

namespace quimbo {

class Sprite;

/// The level screen as the board sees it.
class LevelDisplay {
public:
    virtual ~LevelDisplay() = default;

    /// Holds the board and the heads-up pictures, below every window. Its coordinates are the stage's.
    virtual Sprite& playLayer() = 0;
    virtual Rect hiveBarBox() const = 0;
    virtual Rect bonusFrameBox() const = 0;
    /// The stage between the heads-up strips, which the board keeps clear of.
    virtual Rect boardRoom() const = 0;

    virtual void showScore(int score) = 0;
    virtual void showGoal(int missing) = 0;
    virtual void showLimit(int left) = 0;

    /// Shows the no-moves notice, unless it is up.
    virtual void mixWindow() = 0;
    virtual void removeReturnButton() = 0;
};

} // namespace quimbo
