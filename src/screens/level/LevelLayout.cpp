/*
 * Works out from the stage's size alone where each part of the display lies. The portrait form
 * puts its strips at the top and bottom, the landscape form at the left and right, and the board
 * gets the room between them. Many values build on ones set just before, so the order of the
 * assignments matters.
 */
#include "screens/level/LevelLayout.h"

#include <cmath>

namespace quimbo {

using std::trunc;

LevelLayout LevelLayout::portrait(Size stage) {
    const auto [w, h] = stage;
    LevelLayout layout;
    layout.scoreBoard = {0, 0, w, trunc(0.14 * h)};
    layout.scoreBoardDown = {0, trunc(h - 0.17 * h), w, trunc(0.17 * h)};
    // On a stage 1000 high the upper strip ends at 140 and the lower starts at 830, which leaves
    // 690 for the board.
    layout.boardRoom = {0, layout.scoreBoard.bottom(), w,
                        layout.scoreBoardDown.y - layout.scoreBoard.bottom()};
    layout.pauseButton = {0, trunc(h - 0.08 * h)};
    layout.bar = {trunc(0.16 * w), trunc(0.92 * h), 0.8 * w, 0.065 * h};

    // Gives a frame's width, twice its height, with a cap so that three fit side by side. For a
    // strip of 140, 2 * 85 = 170 is taken at a stage width of 600, but at 500 the cap of 142 wins.
    const auto slotFor = [widest = trunc(w / 3.5)](double strip) {
        return std::min(2 * trunc(strip * 0.61), widest);
    };
    const double bonus = slotFor(0.14 * h);
    layout.bonusFrame = {w / 30, (0.14 * h - bonus / 2) / 2, bonus, bonus / 2};

    const double slot = slotFor(layout.scoreBoard.height);
    const double row = trunc((0.14 * h - slot / 2) / 2);
    const double bonusEnd = w / 30 + slot;
    layout.goalFrame = {w - w / 75 - slot, row, slot, slot / 2};
    // The limit frame stands two thirds of the way along the free space between the bonus and goal
    // frames, and the divider is then centred in the gap to its left.
    layout.limitFrame = {bonusEnd + (layout.goalFrame.x - bonusEnd - slot) * 2 / 3, row, slot, slot / 2};
    layout.divider = {(bonusEnd + layout.limitFrame.x) / 2, layout.scoreBoard.height / 2};

    const double lowerRow = (layout.scoreBoardDown.y + layout.bar.y) / 2;
    layout.scoreFrame = {0.04 * w, lowerRow - slot / 4, slot, slot / 2};
    layout.hiveBar = {0.34 * w, lowerRow - 0.02 * h, 0.35 * w, 0.04 * h};
    return layout;
}

LevelLayout LevelLayout::landscape(Size stage) {
    const auto [w, h] = stage;
    LevelLayout layout;
    layout.scoreBoard = {0, 0, trunc(0.2 * w), h};
    layout.scoreBoardDown = {trunc(0.831 * w), 0, trunc(0.17 * w), h};
    layout.boardRoom = {layout.scoreBoard.right(), 0, layout.scoreBoardDown.x - layout.scoreBoard.right(), h};
    layout.pauseButton = {0, trunc(h - 0.14 * h)};
    // The length comes from the stage's height and the thickness from its width, because the box
    // is measured before the turn.
    layout.bar = {0.92 * w, 0.97 * h, 0.8 * h, 0.075 * w};

    // One column down the left strip: goal, limit, divider, bonus goal, hive bar, score.
    const double height = trunc(std::min(0.072 * w, 0.13 * h));
    const auto frameAt = [&, left = 0.04 * w](double top) { return Rect{left, top, 2 * height, height}; };
    // This has to be set before the bonus frame, whose top hangs 0.03 * h below it.
    layout.divider = {layout.scoreBoard.width / 2, (0.073 * h + height + 0.47 * h) / 2};
    layout.goalFrame = frameAt(0.03 * h);
    layout.limitFrame = frameAt(0.045 * h + height);
    layout.bonusFrame = frameAt(layout.divider.y + 0.03 * h);
    layout.hiveBar = {0.04 * w, layout.bonusFrame.bottom() + 0.04 * h, 2 * height, 0.4 * height};
    layout.scoreFrame = frameAt(0.83 * h);
    return layout;
}

} // namespace quimbo
