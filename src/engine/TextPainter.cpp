/*
 * Paints a laid-out text by way of coverage masks: one of the letters and, for an outline, a
 * widened copy. Each glyph is stamped at its rounded pen position. The letters' mask then mixes
 * the fill over the edge colour, while the widened one becomes the bitmap's alpha.
 */
#include "engine/TextPainter.h"

#include <cmath>

namespace quimbo {
namespace {

// Coverage from 0 to 255 for each pixel, all 0 at first. Reading outside gives 0 and raising there
// does nothing, so glyphs and discs may pass the border.
class Mask {
public:
    Mask(int width, int height) : width_(width), height_(height), values_(std::size_t(width) * height) {}

    int at(int x, int y) const { return inside(x, y) ? values_[index(x, y)] : 0; }

    void raise(int x, int y, int value) {
        // Only a higher value is taken, so overlapping glyphs and discs don't erase one another.
        if (inside(x, y) && value > values_[index(x, y)]) values_[index(x, y)] = std::uint8_t(value);
    }

    // The pen lies on the baseline: the bitmap's first column is `left` pixels to its right, its
    // first row `top` pixels above it.
    void stamp(const Glyph& glyph, int penX, int penY) {
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                raise(penX + glyph.left + x, penY - glyph.top + y, glyph.coverage[y * glyph.width + x]);
    }

    Mask widened(double radius) const {
        // Discs go into a copy while edges are read from the unchanged original, or each disc
        // would set off further ones.
        Mask wide = *this;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                // A pixel that is only partly inked reaches that much less far, which keeps curves smooth.
                if (onEdge(x, y)) wide.raiseDisc(x, y, radius + at(x, y) / 255.0);
        return wide;
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t index(int x, int y) const { return std::size_t(y) * width_ + x; }

    bool onEdge(int x, int y) const {
        // Pixels beyond the border read as 0, so ink that touches the border counts as an edge
        // too.
        return at(x, y) > 0 && std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) < 128;
    }

    void raiseDisc(int centreX, int centreY, double radius) {
        // Coverage is full up to one pixel short of the radius and then fades out: with radius 3,
        // a pixel 2 across and 1 down gets 194. The corners of the square come out negative, which
        // `raise` ignores.
        const int reach = static_cast<int>(radius);
        for (int y = -reach; y <= reach; ++y)
            for (int x = -reach; x <= reach; ++x)
                if (at(centreX + x, centreY + y) < 255)
                    raise(centreX + x, centreY + y,
                          int(255 * std::min(1.0, radius - std::sqrt(x * x + y * y))));
    }

    int width_;
    int height_;
    std::vector<std::uint8_t> values_;
};

Colour mix(Colour from, Colour to, int share) {
    // From 200 to 100 with a share of 51 gives 180.
    const auto channel = [&](int a, int b) { return std::uint8_t(a + (b - a) * share / 255); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), 255};
}

} // namespace

Bitmap paintText(const TextLayout& layout, const TextPaint& paint, double density, int width, int height) {
    // At least 1, as a tiny text would otherwise round to a size of 0.
    const int pixelsPerEm = std::max(1, int(std::lround(layout.fontSize() * density)));
    // Pens count from the top centre of the text, so a text 60 pixels high in a bitmap of 100
    // starts at 20.
    const Point origin{width / 2.0, (height - layout.size().height * density) / 2};
    Mask ink(width, height);
    for (const auto& letter : layout.letters()) {
        const Point pen = origin + letter.pen * density;
        ink.stamp(layout.font().glyph(letter.code, pixelsPerEm), int(std::lround(pen.x)),
                  int(std::lround(pen.y)));
    }

    const bool outlined = paint.outlineRadius > 0;
    const Mask shape = outlined ? ink.widened(paint.outlineRadius * density) : ink;
    const Colour fill = Colour::fromRgb(paint.colour);
    // Clear pixels carry the edge's colour too, or filtering would draw a dark seam round the letters.
    const Colour edge = outlined ? Colour::fromRgb(paint.outlineColour) : fill;
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bitmap.at(x, y) = mix(edge, fill, ink.at(x, y));
            // Set after the mixing, which leaves every pixel opaque.
            bitmap.at(x, y).a = std::uint8_t(shape.at(x, y));
        }
    return bitmap;
}

} // namespace quimbo
