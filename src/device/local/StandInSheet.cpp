/*
 * Lays a dimmed layer and a window over the game, and sees to it that a dismissal is told at most
 * once. A button goes through choose, which closes the sheet and then runs the action. Other
 * disposals reach endTies with onDismissed_ still set, and so report it.
 */
#include "device/local/StandInSheet.h"

#include "device/local/SheetWindow.h"
#include "engine/Image.h"
#include "engine/Runtime.h"

#include <utility>

namespace quimbo {
namespace {

constexpr double dimAlpha = 0.7;
constexpr double widestShare = 0.92;
constexpr double tallestShare = 0.9;

} // namespace

StandInSheet& StandInSheet::open(SheetContent content) {
    interruptTouches();
    return overlay().add<StandInSheet>(std::move(content));
}

StandInSheet::StandInSheet(SheetContent content) {
    setContent(std::move(content));
}

void StandInSheet::setContent(SheetContent content) {
    disposeChildren();
    onDismissed_ = std::move(content.onDismissed);
    // Wrapping makes a button without an action close the sheet too.
    for (SheetButton& button : content.buttons)
        button.action = [this, action = std::move(button.action)] { choose(action); };

    auto& dim = add<Image>("black_mask_50proc");
    dim.cover(wholeStage()).alpha = dimAlpha;
    dim.onTouch.add(dim, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended && touch.position != Touch::nowhere) onTapOutside.dispatch();
    });

    auto& window = add<SheetWindow>(content);
    const double width = widestShare * std::min(wholeStage().width, wholeStage().height);
    // The tighter limit wins. On a stage of 800 by 480, a window of 600 by 600 gets min(441.6 /
    // 600, 432 / 600) = 0.72.
    window.setScale(std::min(width / window.width(), tallestShare * wholeStage().height / window.height()));
    window.centreOn(wholeStage().centre());
}

void StandInSheet::close() {
    // Must be cleared before dispose, or endTies would report a dismissal.
    onDismissed_ = {};
    dispose();
}

void StandInSheet::choose(const std::function<void()>& action) {
    close();
    if (action) action();
}

void StandInSheet::endTies() {
    Sprite::endTies();
    if (const auto dismissed = std::exchange(onDismissed_, {})) dismissed();
}

} // namespace quimbo
