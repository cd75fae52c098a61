#include "screens/result/ResultButtons.h"

#include "core/Constants.h"
#include "engine/Runtime.h"
#include "widgets/ButtonRow.h"

#include <algorithm>
#include <array>

namespace quimbo {
namespace {

constexpr double overFrame = 0.2;      ///< Of a button's height, above the frame's bottom.
constexpr double aimedMargin = 0.25;   ///< Of a button's height, beyond its inner half on each side.
constexpr double roomAboveExit = 0.01; ///< Of the stage's height, between the exit button and that half.

// The rows under the frame: of a won level, and of a lost one that was won before. A first loss has no
// middle button.
constexpr std::array wonRow{RowButton{"butt_reload_OFF", 0}, RowButton{"share_fb_OFF", 0.5, 0.5},
                            RowButton{"butt_ok_OFF", 1}};
constexpr std::array lostRow{RowButton{"butt_reload_OFF", 0}, RowButton{"butt_ok_OFF", 0.5},
                             RowButton{"butt_play_bonus_OFF", 1}};

} // namespace

double resultButtonHeight() {
    const double preferred = 0.165 * stage().height;
    return std::min(rowHeight(preferred, stage().width, wonRow),
                    rowHeight(preferred, stage().width, lostRow));
}

double lowestResultFrame() {
    const double aimedBelowFrame = (1 - overFrame - aimedMargin) * resultButtonHeight();
    const double exitTop = stage().height - Constants::exitButtonHeight();
    return exitTop - roomAboveExit * stage().height - aimedBelowFrame;
}

void hangResultButton(DisplayObject& button, const Rect& frame, double across) {
    button.fitHeight(resultButtonHeight()).place({across, overFrame}, frame.at({across, 1}));
}

} // namespace quimbo
