/*
 * Builds what the small life windows share and keeps the bounds of box and heart, on which derived
 * windows place their own parts before they add the button.
 */
#include "external/lives/LivesWindow.h"

#include "content/LyricsManager.h"
#include "widgets/WindowKit.h"

namespace quimbo {

LivesWindow::LivesWindow(std::string_view headingKey, double heartCentre) {
    addDim(*this);
    box_ = addInfoBox(*this);
    addHeading(*this, box_, LyricsManager::text(headingKey));
    constexpr double freeHeightAbove = 0.65;
    // The same fraction is used in heart and box, which splits the free height 65 to 35.
    heart_ = addImage(*this, "heart")
                 .fitWidth(0.35 * box_.width)
                 .place({0.5, freeHeightAbove}, box_.at({heartCentre, freeHeightAbove}))
                 .bounds();
}

void LivesWindow::addOkButton() {
    addButton(*this, "butt_ok", [this] { destroy(); })
        .fitWidth(0.2 * stage().width)
        .centreOn(box_.bottomCentre());
    fit_.place(*this);
}

void LivesWindow::destroy() {
    if (parent()) dispose();
}

} // namespace quimbo
