/*
 * Lays out the dialog of a closed gate: a popup on a dim, with the terms running down it and the
 * buttons at its lower edge. build creates the popup before addTerms and addButtons fill it. The
 * terms are chained, each taking its top from the bottom of the one before, and the sizes pass
 * down from the clock to the star and on to the price.
 */
#include "content/Content.h"
#include "content/LyricsManager.h"
#include "core/Constants.h"
#include "device/Device.h"
#include "screens/gate/BuyPackageWindow.h"
#include "screens/gate/GateClock.h"
#include "widgets/LayoutPixels.h"
#include "widgets/Popup.h"
#include "widgets/WindowKit.h"

#include <fmt/core.h>

namespace quimbo {
namespace {

// A package of 30 stars with 24 collected gives 6. A level without a package gives -1.
int starsMissing(int level) {
    const LevelPackage* package = Content::findPackage(level);
    return package ? package->stars - Content::playerData().starTotal() : -1;
}

// When no address is set, the button does nothing.
void openMoreGames() {
    const std::string url = Constants::googleplayGameUrl;
    if (!url.empty()) openUrl(url);
}

} // namespace

void BuyPackageWindow::build(double width, std::string_view texture) {
    addDim(*this);
    addImage(*this, "sadownik2_500x400").fitHeight(0.25 * stage().height).moveTo(0.05 * stage().width, 0);
    popup_ = &add<Popup>(width, texture);
    // Centres the popup in height: 900 on a stage of 1280 starts at 190. The terms inside it are
    // placed in the popup's own coordinates.
    popup_->setPosition(0, (stage().height - popup_->height()) / 2);
    addTerms();
    addButtons();
    addCornerButton(*this, "butt_main_close", [this] { clear(); });
}

/// The three ways through the gate, one under the other: wait, collect stars or pay.
void BuyPackageWindow::addTerms() {
    const Rect waitHeading = addWideText("buyPackageText", 32, 15);
    const Rect clock = addClock(waitHeading.bottom() + 15);
    const Rect starHeading = addWideText("buyPackageStars", 32, clock.bottom() + 15);
    // On a stage 600 wide the clock is 200 wide and the star 60.
    const DisplayObject& star = addMissingStars(starHeading.bottom() + 5, 0.3 * clock.width);
    const Rect unlockHeading = addWideText("unlockNow", 40, star.bounds().bottom() + 25);
    // Takes the star's scale, like the count beside the star, so that the two texts of font size
    // 40 match.
    addText(*popup_, Content::getPackagePrice(gate_.levelNumber), {.fontSize = 40, .fontColor = colour::gold})
        .setScale(star.scaleX)
        .place(anchor::top, unlockHeading.bottomCentre() + Point{0, 5});
}

Rect BuyPackageWindow::addWideText(std::string_view key, int fontSize, double top) {
    BorderFont& text = addText(*popup_, LyricsManager::text(key), {.fontSize = fontSize});
    return text.fitWidth(stage().width).place(anchor::top, {stage().centre().x, top}).bounds();
}

Rect BuyPackageWindow::addClock(double top) {
    // countDown uses clock_ on each frame, so the clock has to be built before the constructor
    // registers that handler.
    clock_ = &popup_->add<GateClock>(timeLeft());
    const Rect box =
        clock_->fitWidth(stage().width / 3).place(anchor::top, {stage().centre().x, top}).bounds();
    addImage(*popup_, "hourglass")
        .fitWidth(0.37 * clock_->faceWidth())
        .place(anchor::left, box.at(anchor::right));
    // The box is the clock's alone, without the hourglass on its right, since the star's size and
    // the next heading's top are derived from it.
    return box;
}

DisplayObject& BuyPackageWindow::addMissingStars(double top, double starWidth) {
    const double middle = popup_->background().centre().x;
    DisplayObject& star =
        addImage(*popup_, "bar_star1").fitWidth(starWidth).place(anchor::topRight, {middle, top});
    BorderFont& count = addText(*popup_, fmt::format("x {}", starsMissing(gate_.levelNumber)),
                                {.fontSize = 40, .uppercase = false});
    // Scaled before it is centred, because the offset below is read from the count's width.
    count.setScale(star.scaleX);
    count.centreOn({middle + 0.15 * count.width(), star.bounds().centre().y});
    return star;
}

void BuyPackageWindow::addButtons() {
    // The choice between advert and purchase is made at the tap, not when the button is built.
    ImageButton& unlock =
        addButton(*popup_, "butt_play_continue", [this] { gate_.isFree() ? watchAdvert() : buy(); });
    // Centred on the background's lower edge, so half of the button hangs below it.
    unlock.fitHeight(0.2 * stage().height).centreOn(popup_->background().bottomCentre());

    // The unlock button has become the popup's lower edge, so the link covers only its foot. Both grow with
    // the stage's height, and so does the distance between them, or on a larger stage the link would reach
    // into the middle of the unlock button.
    ImageButton& link = addButton(*popup_, "recommend", openMoreGames);
    link.fitHeight(0.08 * stage().height)
        .centreOn(unlock.bounds().bottomCentre() + Point{0, layoutPixels(27)});
    link.blink();
    // Starts the blinking again after a release. The capture refers to the button in the popup,
    // not to a local of this method.
    link.onRelease.add(link, [&link](bool) { link.blink(); });
}

} // namespace quimbo
