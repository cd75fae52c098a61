#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "widgets/Scale9Sprite.h"

#include <array>

namespace quimbo {

/// The score's way to the third star. Its pictures lie loose in the layer, and those in front of the
/// trough come to the top when a star is reached. In landscape it stands upright and stays empty.
class ProgressBar {
public:
    ProgressBar(Sprite& layer, const Rect& box);

    /// Takes the three stars' scores and shows their markers.
    void setStarScores(std::array<int, 3> scores);

    /// Plays the star sound, if this is the first score between two stars.
    void announce(int score);
    void show(int score);

private:
    Scale9Sprite& addFill(std::string_view texture);
    void loadStar();
    void removeStar();
    void removeBar();
    void showOnTop(DisplayObject& picture);
    std::size_t starsAt(int score) const;
    double shareOf(int score) const;

    Sprite& layer_;
    Rect box_;
    std::array<int, 3> starScores_{};
    std::size_t starsAnnounced_ = 0;

    // From the bottom up: the trough, the fill for each number of stars, the cover and the markers.
    const Image& bar;
    Scale9Sprite& _progressSprite;
    Scale9Sprite& _progressSpriteYellow;
    Scale9Sprite& _progressSpriteOrange;
    Scale9Sprite& _progressSpriteRed;
    Image& barInvisible;
    Ref<Image> starYellow;
    Ref<Image> starOrange;
    Ref<Image> starRed;
};

} // namespace quimbo
