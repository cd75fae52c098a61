/*
 * Builds a dialog that tells the player whether a restore succeeded, choosing its text by the
 * constructor's flag, and disposes of itself when its OK button is released.
 */
#include "external/payment/RestoreWindow.h"

#include "content/LyricsManager.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowKit.h"

namespace quimbo {

RestoreWindow::RestoreWindow(bool restored) {
    WindowFit fit;
    window = this;
    addDim(*this);
    const Rect box =
        addImage(*this, "okno_info_bg").fitWidth(0.8 * stage().width).centreOn(stage().centre()).bounds();
    addText(*this, LyricsManager::text(restored ? "restoreOK" : "restoreNOTOK"), {.fontSize = 65})
        .fitWidth(0.8 * box.width)
        .centreOn(box.centre());

    ImageButton& ok = addButton(*this, "butt_ok", {});
    // Centring on the bottom edge makes the button straddle the box, half inside and half below.
    ok.fitHeight(0.08 * stage().height).centreOn(box.bottomCentre());
    ok.clickSound = {};
    ok.onRelease.add(*this, [this](bool /*inside*/) { dispose(); });
    fit.place(*this);
}

} // namespace quimbo
