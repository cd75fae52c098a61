#include "screens/help/Tutorial.h"

#include "core/Constants.h"
#include "core/Game.h"
#include "engine/AssetManager.h"
#include "engine/Trace.h"
#include "widgets/ImageButton.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowKit.h"

#include <algorithm>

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
    auto& pages = add<Sprite>();
    const Rect window = addSquareWindow(pages);
    nr = 1;
    page_ = &addImage(pages, pageTexture(nr));
    page_->fitWidth(0.9 * window.width).centreOn(window.centre());

    const double arrowHeight = 0.14 * stage().height;
    DisplayObject& previous = addButton(pages, "butt_arrow_left", [this] { onClickPrevButton(); })
                                  .fitHeight(arrowHeight)
                                  .place({0, 0.2}, window.at(anchor::bottomLeft));
    addButton(pages, "butt_arrow_right", [this] { onClickNextButton(); })
        .fitHeight(arrowHeight)
        .place({1, 0.2}, window.at(anchor::bottomRight));
    const Rect closer = addCornerButton(*this, "butt_main_close", [this] { close(); }).bounds();

    // On a stage squatter than a phone the window is so tall for the stage that the arrow hanging from its
    // lower left corner would reach down over the close button. The pages rise until the arrow's box keeps
    // out of the middle of the close button, where a tap is plainly aimed at that, and so the smaller close
    // button's box out of the arrow's middle.
    pages.y -= std::max(0.0, previous.bounds().bottom() - aimedMiddle(closer).y);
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
