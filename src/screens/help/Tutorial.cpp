#include "screens/help/Tutorial.h"

#include "core/Constants.h"
#include "core/Game.h"
#include "engine/AssetManager.h"
#include "engine/Trace.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

std::string pageTexture(int page) {
    return "tutorial" + std::to_string(page);
}

} // namespace

void Tutorial::startTutorial() {
    WindowFit fit;
    tutorial = &Game::game->add<Tutorial>();
    tutorial->makeWindow();
    fit.place(*tutorial);
}

Tutorial::Tutorial() {
    if (tutorial)
        trace("tutorial juz isntial - powstal gdszies nowy");
    else
        tutorial = this;
}

void Tutorial::makeWindow() {
    addDim(*this);
    const Rect window = addSquareWindow(*this);
    nr = 1;
    page_ = &addImage(*this, pageTexture(nr));
    page_->fitWidth(0.9 * window.width).centreOn(window.centre());

    const double arrowHeight = 0.14 * stage().height;
    addButton(*this, "butt_arrow_left", [this] { onClickPrevButton(); })
        .fitHeight(arrowHeight)
        .place({0, 0.2}, window.at(anchor::bottomLeft));
    addButton(*this, "butt_arrow_right", [this] { onClickNextButton(); })
        .fitHeight(arrowHeight)
        .place({1, 0.2}, window.at(anchor::bottomRight));
    addCornerButton(*this, "butt_main_close", [this] { close(); });
}

void Tutorial::onClickPrevButton() {
    turnTo(nr == 1 ? Constants::tutorialPages : nr - 1);
}

void Tutorial::onClickNextButton() {
    turnTo(nr == Constants::tutorialPages ? 1 : nr + 1);
}

void Tutorial::turnTo(int page) {
    nr = page;
    page_->setTexture(pageTexture(nr));
}

void Tutorial::close() {
    dispose();
    for (const char* atlas : {"atf6", "atf7", "atf8"})
        assets().removeTextureAtlas(atlas);
}

} // namespace quimbo
