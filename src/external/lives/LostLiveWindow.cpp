/*
 * Centres a "-1" on the heart, then adds the button to finish the window.
 */
#include "external/lives/LostLiveWindow.h"

#include "widgets/WindowKit.h"

namespace quimbo {

LostLiveWindow::LostLiveWindow() : LivesWindow("lostLife", 0.5) {
    addText(*this, "-1", {.fontSize = 56}).fitWidth(0.55 * box_.width).centreOn(heart_.centre());
    addOkButton();
}

} // namespace quimbo
