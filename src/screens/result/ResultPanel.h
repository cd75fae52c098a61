#pragma once

#include "engine/Sprite.h"
#include "screens/result/LevelResult.h"

namespace quimbo {

/// The face of the result window: all that it shows but the buttons that lead out of it.
class ResultPanel : public Sprite {
public:
    ResultPanel(const LevelResult& result, double top, std::function<void()> onShare);

    /// The medal's, of the stage's height. It hangs from the stage's top.
    static constexpr double medalHeight = 0.23;

    const Rect& frame() const { return frame_; }

private:
    /// Two straps, one overlapping the other: stars go on the upper one and a score on the lower.
    struct Straps {
        Rect upper;
        Rect lower;
    };

    void showFirstWin();
    void showLaterWin(bool newBest);
    void showLoss(bool wonBefore);

    DisplayObject& addCharacter(std::string_view texture);
    Straps addTopStraps();
    Straps addBottomStraps(double lift);
    void addScore(const Straps& straps);
    Rect addTitle(std::string_view key, double top); ///< Gives its box.
    void addPreviousBest(const Straps& straps);
    void addMedalAndShare();
    void addShareButton();
    void addStarTop(const Straps& straps);
    void addStarDown(const Straps& straps);

    /// Ticks or crosses the score and the goal. Gives the lowest of their frames.
    Rect whyLost();

    LevelResult result_;
    std::function<void()> onShare_;
    Rect frame_;
    DisplayObject& levelNumber_;
};

} // namespace quimbo
