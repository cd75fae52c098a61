/*
 * Builds a dimmed window with the message fitted to the width of an info box, and a continue
 * button on the box's bottom edge that disposes of it.
 */
#include "external/premium/StarWindow.h"

#include "widgets/WindowFit.h"
#include "widgets/WindowKit.h"

namespace quimbo {

StarWindow::StarWindow(std::string text) {
    WindowFit fit;
    addDim(*this);
    const Rect box = addInfoBox(*this);
    addText(*this, std::move(text), {.fontSize = 42}).fitWidth(box.width).centreOn(box.centre());
    addButton(*this, "butt_play_continue", [this] { dispose(); })
        .fitWidth(0.2 * stage().width)
        .centreOn(box.bottomCentre());
    fit.place(*this);
}

} // namespace quimbo
