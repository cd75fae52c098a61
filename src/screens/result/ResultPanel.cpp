#include "screens/result/ResultPanel.h"

#include "content/GoalIcon.h"
#include "content/LyricsManager.h"
#include "external/social/FacebookButton.h"
#include "screens/LevelWindowKit.h"
#include "screens/result/ResultButtons.h"
#include "widgets/LayoutPixels.h"

#include <algorithm>

namespace quimbo {
namespace {

constexpr std::string_view gardener = "sadownik2_500x400";
constexpr std::string_view wasp = "osa_w_ataku1_500x400";
constexpr double strapOverlap = 0.15;
constexpr double betweenTails = 0.85; ///< Of a strap's width: where a text on it may go.

/// How far a first win's title reaches down into the gardener's picture, in shares of his height. On the
/// phone that the art was drawn for, where he stands in the middle of the frame, it reaches 0.282: to the top
/// of his hat. The frame is shortened more on a taller stage and less on a squatter one, and there he leaves
/// its middle to keep his place under the title.
constexpr double leastTitleReach = 0.281;
constexpr double mostTitleReach = 0.283;

/// Centred across the stage; its size is in shares of the stage.
Rect addStrap(Sprite& panel, Size share, double ownHeight, double y) {
    return addImage(panel, "MENU-biezacych-wynikow_txt_bg")
        .setSize(share.width * stage().width, share.height * stage().height)
        .place({0.5, ownHeight}, {stage().centre().x, y})
        .bounds();
}

/// Stands a text on a strap, between its tails and as large as it is there on the phone that the art was
/// drawn for: a strap that the stage stretches holds it in that shape.
void standOnStrap(BorderFont& text, const Rect& strap) {
    const Size room = keptShape(strap.size());
    text.fitHeight(0.95 * room.height);
    text.narrowTo(betweenTails * room.width).centreOn(strap.centre());
}

void keepUnderTitle(DisplayObject& character, const Rect& title) {
    const double reach = (title.bottom() - character.bounds().y) / character.height();
    character.y += (reach - std::clamp(reach, leastTitleReach, mostTitleReach)) * character.height();
}

void addMark(Sprite& panel, const Rect& beside, bool passed) {
    addImage(panel, passed ? "you-passed_V" : "you-failed_X")
        .fitHeight(beside.height)
        .moveTo(0.6 * stage().width, beside.y);
}

} // namespace

ResultPanel::ResultPanel(const LevelResult& result, double top, std::function<void()> onShare)
    : result_(result), onShare_(std::move(onShare)), frame_(addLevelWindow(*this, top, lowestResultFrame())),
      levelNumber_(addLevelNumber(*this, result.level)) {
    switch (result.whichOne()) {
    case Constants::firstWin: showFirstWin(); break;
    case Constants::nextWinNewHighScore: showLaterWin(true); break;
    case Constants::nextWinWorse: showLaterWin(false); break;
    case Constants::firstLost: showLoss(false); break;
    case Constants::nextLost: showLoss(true); break;
    }
}

void ResultPanel::showFirstWin() {
    DisplayObject& character = addCharacter(gardener).centreOn(frame_.centre());
    const Straps top = addTopStraps();
    addScore(top);
    keepUnderTitle(character, addTitle("completed", top.lower.bottom()));
    addMedalAndShare();
    addStarTop(top);
}

void ResultPanel::showLaterWin(bool newBest) {
    addCharacter(gardener);
    const Straps top = addTopStraps();
    const Straps bottom = addBottomStraps(0);
    addScore(top);
    addTitle(newBest ? "newHighscore" : "completed", top.lower.bottom());
    addPreviousBest(bottom);
    if (newBest) addMedalAndShare();
    addStarTop(top);
    addStarDown(bottom);
    if (!newBest) addShareButton();
}

void ResultPanel::showLoss(bool wonBefore) {
    addCharacter(wasp);
    const Rect summary = whyLost();
    if (wonBefore) {
        const Straps bottom = addBottomStraps(40);
        addPreviousBest(bottom);
        addStarDown(bottom);
    }
    addTitle("youFailed", summary.y + 1.3 * summary.height);
}

DisplayObject& ResultPanel::addCharacter(std::string_view texture) {
    return addImage(*this, texture).fitHeight(0.28 * stage().height);
}

ResultPanel::Straps ResultPanel::addTopStraps() {
    const Rect upper = addStrap(*this, {0.53, 0.1}, 0, frame_.y);
    return {upper, addStrap(*this, {0.85, 0.1}, strapOverlap, upper.bottom())};
}

ResultPanel::Straps ResultPanel::addBottomStraps(double lift) {
    const Rect lower = addStrap(*this, {0.35, 0.078}, 1, frame_.bottom() - lift);
    return {addStrap(*this, {0.4, 0.078}, 1 - strapOverlap, lower.y), lower};
}

void ResultPanel::addScore(const Straps& straps) {
    standOnStrap(
        addText(*this, LyricsManager::text("score") + ": " + std::to_string(result_.score), {.fontSize = 60}),
        straps.lower);
}

Rect ResultPanel::addTitle(std::string_view key, double top) {
    return addScaledText(*this, LyricsManager::text(key), {.fontSize = 42, .fontColor = colour::gold})
        .place(anchor::top, {frame_.centre().x, top})
        .bounds();
}

void ResultPanel::addPreviousBest(const Straps& straps) {
    addText(*this, LyricsManager::text("previousScore"),
            {.fontSize = 24, .fontColor = colour::mint, .borderSize = 1})
        .fitHeight(0.8 * straps.upper.height)
        .place(anchor::bottom, straps.upper.topCentre());
    standOnStrap(addText(*this, std::to_string(result_.previousBest),
                         {.font = Typeface::KomikaTitleAxis, .fontSize = 60}),
                 straps.lower);
}

void ResultPanel::addMedalAndShare() {
    addImage(*this, "order_new_high_score")
        .fitHeight(medalHeight * stage().height)
        .place(anchor::topRight, {frame_.right(), 0});
    addShareButton();
    levelNumber_.x -= levelNumber_.width() / 2; // Out of the medal's way.
    addChild(levelNumber_);
}

void ResultPanel::addShareButton() {
    add<FacebookButton>(LyricsManager::text("share"), onShare_)
        .fitHeight(resultButtonHeight() / 2)
        .place({0.5, 0.2}, frame_.bottomCentre() + Point{0, 15});
}

void ResultPanel::addStarTop(const Straps& straps) {
    addStarRow(*this, straps.upper, result_.howStars());
}

void ResultPanel::addStarDown(const Straps& straps) {
    addStarRow(*this, straps.upper, result_.previousStars);
}

Rect ResultPanel::whyLost() {
    const LevelResult::Goal& goal = result_.goal.value();
    Rect box{0.33 * stage().width, 1.1 * frame_.y, 0.162 * stage().height, 0.081 * stage().height};
    const Rect scoreFrame = addFigure(*this, LyricsManager::text("score"), result_.starScores[0], box);
    if (goal.type == VictoryType::VICTORY_POINTS) {
        addMark(*this, scoreFrame, result_.scoreSuffices());
        return scoreFrame;
    }
    box.y += 1.2 * scoreFrame.height;
    const Rect goalFrame = addFigure(*this, "x", goal.count, box);
    addMark(*this, scoreFrame, result_.scoreSuffices());
    addMark(*this, goalFrame, goal.completed);
    hangGoalIcon(addImage(*this, goalIconName(goal.type, goal.fruit)).fitHeight(0.8 * goalFrame.height),
                 goalFrame);
    return goalFrame;
}

} // namespace quimbo
