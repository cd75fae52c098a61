#include "screens/result/ResultButtons.h"

#include "core/Constants.h"
#include "engine/Runtime.h"

namespace quimbo {
namespace {

constexpr double overFrame = 0.2;      ///< Of a button's height, above the frame's bottom.
constexpr double aimedMargin = 0.25;   ///< Of a button's height, beyond its inner half on each side.
constexpr double roomAboveExit = 0.01; ///< Of the stage's height, between the exit button and that half.

} // namespace

double resultButtonHeight() {
    return 0.165 * stage().height;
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
