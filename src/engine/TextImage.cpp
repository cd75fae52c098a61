/*
 * Turns a laid-out text into a texture when it is drawn and places it in the middle of the
 * picture. `show` only stores the text and drops the old texture. `drawContent` picks a density
 * from the scale on the stage and has a texture made when there is none or the present one is too
 * coarse.
 */
#include "engine/TextImage.h"

#include "engine/DrawList.h"
#include "engine/Sheet.h"

#include <cmath>

namespace quimbo {
namespace {

constexpr double longestSide = 4096;

/// In steps of a quarter, so that a growing text is not painted anew in every frame.
double densityFor(double scale) {
    // A scale of 1.1 gives 1.25, and 0.1 is lifted to 0.5.
    return std::clamp(std::ceil(scale * 4) / 4, 0.5, 4.0);
}

} // namespace

/// Only the ink is painted, not the field's empty sides. Accents and outlines may pass its edges.
Size TextImage::inkSize(const TextLayout& layout) const {
    // An outline radius of 2 and a font size of 20 give 12, which is 6 on each side.
    const double margin = 2 * (paint_.outlineRadius + 0.2 * layout.fontSize());
    return {layout.size().width + margin, layout.size().height + margin};
}

void TextImage::show(std::string text, TextLayout layout, const TextPaint& paint, Size field) {
    if (!layout_) size_ = field;
    text_ = std::move(text);
    layout_ = std::move(layout);
    paint_ = paint;
    field_ = field;
    releaseTexture();
}

Rect TextImage::inkBounds() const {
    if (!layout_) return {};
    const Size ink = inkSize(*layout_);
    const Size drawn{ink.width * size_.width / field_.width, ink.height * size_.height / field_.height};
    return {(size_.width - drawn.width) / 2, (size_.height - drawn.height) / 2, drawn.width, drawn.height};
}

void TextImage::drawContent(DrawList& list, const Matrix& toStage, double stageAlpha) {
    if (!layout_ || !list.shows(toStage.apply(localBounds()))) return;
    const Point stretch{size_.width / field_.width, size_.height / field_.height};
    // The axis that is stretched more decides, so that neither is painted too coarsely.
    const double scale =
        std::max(std::hypot(toStage.a, toStage.b) * stretch.x, std::hypot(toStage.c, toStage.d) * stretch.y);
    // A field 2048 units wide is held to a density of 2 at most, whatever the scale.
    const double density = std::min(densityFor(scale), longestSide / std::max(field_.width, field_.height));
    // A texture finer than needed is kept, so shrinking a text costs no repainting.
    if (!texture_ || density > density_) makeTexture(*layout_, density);

    // Taken from the texture's own pixels, which were rounded up, so that the letters keep their
    // proportions.
    const Size painted{texture_.width() / density_ * stretch.x, texture_.height() / density_ * stretch.y};
    const Rect area{(size_.width - painted.width) / 2, (size_.height - painted.height) / 2, painted.width,
                    painted.height};
    list.add(texture_, area, toStage, stageAlpha);
}

void TextImage::makeTexture(const TextLayout& layout, double density) {
    const Size ink = inkSize(layout);
    const int width = int(std::ceil(ink.width * density));
    const int height = int(std::ceil(ink.height * density));
    // Captured by value, so the source doesn't depend on this object. The layout holds a mere
    // pointer to its font, which must outlive the source.
    auto source = [layout, paint = paint_, density, width, height] {
        return paintText(layout, paint, density, width, height);
    };
    texture_ = {std::make_shared<Sheet>(width, height, std::move(source), Sheet::Thread::Main),
                {0, 0, double(width), double(height)}};
    density_ = density;
}

} // namespace quimbo
