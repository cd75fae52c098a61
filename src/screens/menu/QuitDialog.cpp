/*
 * Lays a dimmed cover and a window over the menu, with two buttons that only close the dialog and
 * one that ends the game. The fit is created before anything is added and applied once everything
 * is in place.
 */
#include "screens/menu/QuitDialog.h"

#include "content/LyricsManager.h"
#include "core/Game.h"
#include "external/AdvertiseManager.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

void quit() {
    AdvertiseManager::dispose();
    requestExit();
}

} // namespace

QuitDialog::QuitDialog() {
    WindowFit fit;
    addDim(*this);
    const Rect window =
        addImage(*this, "okno_info_bg").fitWidth(0.8 * stage().width).centreOn(stage().centre()).bounds();
    // The negative anchor drops the text below the window's top edge by half its own height: a
    // text 80 high starts 40 down.
    addText(*this, LyricsManager::text("doYouWantQuit"),
            {.fontSize = 50, .fontColor = colour::lime, .borderSize = 1})
        .fitWidth(0.8 * window.width)
        .place({0.5, -0.5}, window.topCentre());

    const double buttonHeight = 0.15 * stage().height;
    const auto close = [this] { dispose(); };
    addButton(*this, "butt_close", close).fitHeight(buttonHeight).centreOn(window.at(anchor::bottomRight));
    ImageButton& corner = addCornerButton(*this, "butt_main_exit", close);
    // Flush with the stage's left edge, centred on the window's bottom.
    addButton(*this, "butt_ok", quit).fitHeight(buttonHeight).place(anchor::left, {0, window.bottom()});
    // On a wide stage the OK button reaches over the corner, and a tap meant to stay would quit.
    if (!Game::isVertical) addChild(corner);
    fit.place(*this);
}

} // namespace quimbo
