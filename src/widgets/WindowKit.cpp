/*
 * Adds ready-made pieces to a parent sprite and returns each piece, or its box, for further
 * layout. The window boxes and the loading animation are placed by `stage()`, which is the upright
 * frame while a window is being fitted. The dim and the corner button are placed by `wholeStage()`
 * and handed to `WindowFit::keepOnStage`, so that they stay put when the window is moved.
 */
#include "widgets/WindowKit.h"

#include "core/Constants.h"
#include "engine/AssetManager.h"
#include "engine/MovieClip.h"
#include "widgets/LayoutPixels.h"
#include "widgets/WindowFit.h"

namespace quimbo {

Image& addImage(Sprite& parent, std::string_view texture) {
    return parent.add<Image>(texture);
}

BorderFont& addText(Sprite& parent, std::string text, const TextStyle& style) {
    return parent.add<BorderFont>(std::move(text), style);
}

BorderFont& addScaledText(Sprite& parent, std::string text, const TextStyle& style) {
    BorderFont& scaled = addText(parent, std::move(text), style);
    // On a stage 1920 high the scale is 1.5, so a font size of 42 shows as 63.
    scaled.setScale(layoutPixels(1));
    return scaled;
}

ImageButton& addButton(Sprite& parent, std::string_view name, ImageButton::Action action) {
    return parent.add<ImageButton>(name, std::move(action));
}

ImageButton& addCornerButton(Sprite& parent, std::string_view name, ImageButton::Action action) {
    ImageButton& button = addButton(parent, name, std::move(action));
    button.fitHeight(Constants::exitButtonHeight())
        .place(anchor::bottomLeft, wholeStage().at(anchor::bottomLeft));
    WindowFit::keepOnStage(button);
    return button;
}

Image& addDim(Sprite& parent) {
    interruptTouches();
    Image& dim = addImage(parent, "black_mask_50proc");
    dim.cover(wholeStage()).alpha = Constants::gray_alpha;
    WindowFit::keepOnStage(dim);
    return dim;
}

Rect addInfoBox(Sprite& parent) {
    Image& box = addImage(parent, "okno_info_bg");
    // The box is read last, after sizing and centring, so callers get the final one: 576 x 422.4
    // on a 720 x 1280 stage.
    return box.setSize(0.8 * stage().width, 0.33 * stage().height).centreOn(stage().centre()).bounds();
}

Rect addSquareWindow(Sprite& parent) {
    const double side = 0.99 * stage().width;
    return addImage(parent, "okno_bg").setSize(side, side).centreOn(stage().centre()).bounds();
}

BorderFont& addHeading(Sprite& parent, const Rect& box, std::string text) {
    BorderFont& heading = addText(parent, std::move(text), {.fontSize = 42});
    // Fitted first and placed after, so that its top edge ends up a tenth of the way down the box.
    heading.fitWidth(0.95 * box.width).place(anchor::top, box.at({0.5, 0.1}));
    return heading;
}

Image& addLoadingAnimation(Sprite& parent, double height) {
    const std::vector<Texture> frames = assets().getTextures("loading-anim-");
    auto& clip = parent.add<MovieClip>(frames, double(frames.size()));
    clip.fitHeight(height).centreOn(stage().centre());
    return clip;
}

Sprite& addLoadingCover(Sprite& parent) {
    auto& cover = parent.add<Sprite>();
    // The dim goes in first, to lie below the animation. The cover itself stays unmoved, as
    // `WindowFit::place` expects of a sprite between the window and a kept child.
    addDim(cover);
    addLoadingAnimation(cover, 0.15 * stage().height);
    return cover;
}

} // namespace quimbo
