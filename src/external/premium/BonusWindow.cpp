/*
 * Builds a dialog around a text supplied by the caller, with one button that disposes of it and
 * another that shares the star total. The box is laid out first, because the text and both buttons
 * take their positions from its bounds.
 */
#include "external/premium/BonusWindow.h"

#include "content/LyricsManager.h"
#include "external/social/Facebook.h"
#include "external/social/FacebookButton.h"
#include "external/social/SharePosts.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowKit.h"

namespace quimbo {

BonusWindow::BonusWindow(std::string text, int starTotal) {
    WindowFit fit;
    constexpr double inset = 10;
    addDim(*this);
    const Rect box = addInfoBox(*this);
    addText(*this, std::move(text), {.fontSize = 42}).fitWidth(box.width).centreOn(box.centre());
    addButton(*this, "butt_play_continue", [this] { dispose(); })
        .fitWidth(0.2 * stage().width)
        .place(anchor::right, {box.right() - inset, box.bottom()});
    // Copies the total, since the constructor's argument is gone by the time the player taps.
    const auto share = [this, starTotal] { Facebook::shareAfterLogIn(*this, starPost(starTotal)); };
    add<FacebookButton>(LyricsManager::text("share"), share)
        .fitHeight(0.165 * stage().height / 2)
        .place(anchor::left, {box.x + inset, box.bottom()});
    fit.place(*this);
}

} // namespace quimbo
