/*
 * Draws the star total over a bar filled by the share of the way to the next reward. Everything is
 * drawn once, in the constructor, so a new total needs a new bar.
 */
#include "external/premium/StarsProgressBar.h"

#include "engine/AssetManager.h"
#include "external/premium/PremiumManager.h"
#include "widgets/Scale9Sprite.h"
#include "widgets/WindowKit.h"

#include <fmt/core.h>

namespace quimbo {
namespace {

constexpr double starScale = 0.6;

// With rewards at 10 and 30, a total of 15 gives 5 / 20 = 0.25. Equal ends mean that the last
// reward is reached: the bar is full, and a division by zero is avoided.
double shareOfWayToNextReward(int starTotal) {
    const auto [low, high] = PremiumManager::getLevelRange(starTotal);
    return low == high ? 1 : double(starTotal - low) / (high - low);
}

} // namespace

StarsProgressBar::StarsProgressBar(int starTotal) {
    const Point middle = addImage(*this, "star_progress_bg").bounds().centre();

    const Texture colour = assets().getTexture("star_progress_color");
    auto& fill = add<Scale9Sprite>(colour, Rect{1, 1, colour.width(), 1});
    // Centring comes before narrowing, so the position is worked out from the full width.
    fill.centreOn(middle).setWidth(shareOfWayToNextReward(starTotal) * fill.width());

    DisplayObject& star = addImage(*this, "bar_star1").setScale(starScale);
    star.centreOn(middle - Point{star.width(), 0});

    BorderFont& count =
        addText(*this, fmt::format("x{}", starTotal), {.fontSize = 52, .borderSize = 5, .uppercase = false});
    count.setScale(starScale);
    count.centreOn(middle + Point{0.075 * count.width(), 0});

    // Added last so that it lies over the fill, the star and the count.
    addImage(*this, "star_progress_top");
}

} // namespace quimbo
