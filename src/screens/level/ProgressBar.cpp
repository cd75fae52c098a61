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

ProgressBar::ProgressBar(Sprite& layer, const Rect& box) : layer_(layer), box_(box) {
    const Image& bar = addAlong(layer, "hud_progress_bar_bg", box);
    for (std::size_t stars = 0; stars < fills_.size(); ++stars) {
        auto& fill =
            layer.add<Scale9Sprite>(assets().getTexture("hud_progress_bar_bar" + std::to_string(stars)),
                                    Rect{1, 1, _progressMaxWidth, 1});
        fill.scaleX = bar.scaleX;
        fill.scaleY = bar.scaleY;
        fill.moveTo(box.x + 0.01 * stage().width, box.y + 0.005 * stage().height).setWidth(0);
        fill.visible = stars == 0 && Game::isVertical;
        fills_[stars] = &fill;
    }
    barInvisible = &addAlong(layer, "hud_progress_bar_top", box);
}

void ProgressBar::loadStar(std::array<int, 3> scores) {
    starScores_ = scores;
    if (!Game::isVertical) return;
    for (std::size_t star = 0; star < scores.size(); ++star) {
        Image& marker = addImage(layer_, "bar_star" + std::to_string(star + 1));
        const Anchor onItsScore{star == 2 ? 2.0 / 3 : 0.5, 0};
        marker.fitHeight(0.057 * stage().height)
            .place(onItsScore, {box_.x + shareOf(scores[star]) * box_.width, 0.905 * stage().height});
        markers_.push_back(&marker);
    }
}

std::size_t ProgressBar::starsAt(int score) const {
    std::size_t stars = 0;
    while (stars < starScores_.size() && score >= starScores_[stars])
        ++stars;
    return stars;
}

double ProgressBar::shareOf(int score) const {
    return score >= starScores_[2] ? 1 : double(score) / starScores_[2];
}

void ProgressBar::announce(int score) {
    if (!Game::isVertical || starsAt(score) <= starsAnnounced_) return;
    starsAnnounced_ = starsAt(score);
    playEffect(SoundEnum::STAR);
}

void ProgressBar::show(int score) {
    if (!Game::isVertical) return;
    const TweenTo grown{.width = shareOf(score) * _progressMaxWidth};
    // The plain fill grows on unseen: it is the one that knows how far the bar has come.
    tween(*fills_[0], fillSeconds, grown);
    const std::size_t stars = starsAt(score);
    if (stars == 0) return;

    Scale9Sprite& fill = *fills_[stars];
    if (!fill.visible) fill.setWidth(fills_[0]->width());
    tween(fill, fillSeconds, grown);
    for (Scale9Sprite* other : fills_)
        other->visible = other == &fill;

    layer_.addChild(fill);
    layer_.addChild(*barInvisible);
    for (Image* marker : markers_)
        layer_.addChild(*marker);
}

} // namespace quimbo
