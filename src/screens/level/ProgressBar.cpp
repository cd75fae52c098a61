/*
 * Draws the score as a growing bar with three star markers. Four fills lie over each other: the
 * plain one keeps the running width, and a coloured one takes its place on screen once a star is
 * reached. The star scores must be set before a score is shown, because both the widths and the
 * choice of fill depend on them.
 */
#include "screens/level/ProgressBar.h"

#include "core/Game.h"
#include "engine/AssetManager.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "sounds/SoundEffectManager.h"
#include "widgets/WindowKit.h"

#include <numbers>

namespace quimbo {
namespace {

constexpr double _progressMaxWidth = 602;
constexpr double fillSeconds = 2;

Image& addAlong(Sprite& layer, std::string_view texture, const Rect& box) {
    Image& image = addImage(layer, texture);
    image.cover(box);
    if (!Game::isVertical) image.rotation = 1.5 * std::numbers::pi;
    return image;
}

} // namespace

// Members are initialised in the order of their declaration, which here is also the stacking order
// from the bottom up. The trough must come before the fills, as addFill copies its scale.
ProgressBar::ProgressBar(Sprite& layer, const Rect& box)
    : layer_(layer), box_(box), bar(addAlong(layer, "hud_progress_bar_bg", box)),
      _progressSprite(addFill("hud_progress_bar_bar0")),
      _progressSpriteYellow(addFill("hud_progress_bar_bar1")),
      _progressSpriteOrange(addFill("hud_progress_bar_bar2")),
      _progressSpriteRed(addFill("hud_progress_bar_bar3")),
      barInvisible(addAlong(layer, "hud_progress_bar_top", box)) {
    _progressSprite.visible = Game::isVertical;
}

Scale9Sprite& ProgressBar::addFill(std::string_view texture) {
    auto& fill = layer_.add<Scale9Sprite>(assets().getTexture(texture), Rect{1, 1, _progressMaxWidth, 1});
    fill.scaleX = bar.scaleX;
    fill.scaleY = bar.scaleY;
    fill.moveTo(box_.x + 0.01 * stage().width, box_.y + 0.005 * stage().height).setWidth(0);
    fill.visible = false;
    return fill;
}

void ProgressBar::setStarScores(std::array<int, 3> scores) {
    starScores_ = scores;
    if (Game::isVertical) loadStar();
}

// Markers stand at their score's share of the box: with stars at 100, 200 and 400, the second is
// halfway along.
void ProgressBar::loadStar() {
    const auto addMarker = [this](std::string_view texture, int score, double ownShare) {
        Image& marker = addImage(layer_, texture);
        marker.fitHeight(0.057 * stage().height)
            .place({ownShare, 0}, {box_.x + shareOf(score) * box_.width, 0.905 * stage().height});
        return &marker;
    };
    starYellow = addMarker("bar_star1", starScores_[0], 0.5);
    starOrange = addMarker("bar_star2", starScores_[1], 0.5);
    // The third marker's share is 1, the end of the box; anchoring it at two thirds of its own
    // width lets only a third of it stick out.
    starRed = addMarker("bar_star3", starScores_[2], 2.0 / 3);
}

// Before the first loadStar the references are empty, hence the test.
void ProgressBar::removeStar() {
    for (Image* marker : {starYellow.get(), starOrange.get(), starRed.get()})
        if (marker) marker->dispose();
}

// Hides the pictures instead of disposing of them, because show brings the needed ones back.
void ProgressBar::removeBar() {
    barInvisible.visible = false;
    for (Scale9Sprite* fill :
         {&_progressSprite, &_progressSpriteYellow, &_progressSpriteOrange, &_progressSpriteRed})
        fill->visible = false;
}

void ProgressBar::showOnTop(DisplayObject& picture) {
    picture.visible = true;
    layer_.addChild(picture);
}

// Stops at the first score not reached, so the three must ascend. With 100, 200 and 400, a score
// of 250 gives 2.
std::size_t ProgressBar::starsAt(int score) const {
    std::size_t stars = 0;
    while (stars < starScores_.size() && score >= starScores_[stars])
        ++stars;
    return stars;
}

// The cast avoids integer division: 100 of 400 gives 0.25, not 0. Scores past the third star are
// held at 1.
double ProgressBar::shareOf(int score) const {
    return score >= starScores_[2] ? 1 : double(score) / starScores_[2];
}

// A jump over several stars at once plays a single sound, and a star already announced stays
// silent.
void ProgressBar::announce(int score) {
    if (!Game::isVertical || starsAt(score) <= starsAnnounced_) return;
    starsAnnounced_ = starsAt(score);
    playEffect(SoundEnum::STAR);
}

void ProgressBar::show(int score) {
    if (!Game::isVertical) return;
    const TweenTo grown{.width = shareOf(score) * _progressMaxWidth};
    // The plain fill grows on unseen: it is the one that knows how far the bar has come.
    tween(_progressSprite, fillSeconds, grown);
    const std::size_t stars = starsAt(score);
    if (stars == 0) return;

    Scale9Sprite& fill = stars == 1   ? _progressSpriteYellow
                         : stars == 2 ? _progressSpriteOrange
                                      : _progressSpriteRed;
    // A newly shown colour takes over at the width the plain fill has reached, so the bar doesn't
    // start again from 0. This test must come before removeBar, which clears the visible flag.
    if (!fill.visible) fill.setWidth(_progressSprite.width());
    tween(fill, fillSeconds, grown);
    removeStar();
    removeBar();
    // The order makes the stacking: fill, then cover, then fresh markers on top.
    showOnTop(fill);
    showOnTop(barInvisible);
    loadStar();
}

} // namespace quimbo
