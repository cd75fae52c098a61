/*
 * Paints a draw list into a bitmap on the CPU. Quads go onto a black canvas in list order, so
 * later ones cover earlier ones. For each canvas pixel near a quad, the pixel's centre is mapped
 * back into the quad's unit square, the sheet is sampled there between its texels, and the result
 * is tinted and blended.
 */
#include "drive/Canvas.h"

#include "engine/Sheet.h"

#include <cmath>

namespace quimbo {
namespace {

struct PixelCopy : Sheet::Copy {
    Bitmap pixels;
};

// Takes the pixels from the sheet once and keeps them in sheet.copy for later quads and frames.
// The cast relies on that slot holding nothing but a PixelCopy.
const Bitmap& pixelsOf(Sheet& sheet) {
    if (!sheet.copy) {
        auto copy = std::make_unique<PixelCopy>();
        copy->pixels = sheet.takePixels();
        sheet.copy = std::move(copy);
    }
    return static_cast<PixelCopy&>(*sheet.copy).pixels;
}

// Texel centres lie at halves, hence the 0.5. For x = 3.25 the position is 2.75: left is 2, right
// is 3 and across is 192, so texel 3 gives three quarters. The two weights of 256ths multiply to
// 65536, which the shift by 16 takes out again. Clamping repeats the edge texels.
Colour sample(const Bitmap& bitmap, Point point) {
    const double x = std::clamp(point.x - 0.5, 0.0, bitmap.width - 1.0);
    const double y = std::clamp(point.y - 0.5, 0.0, bitmap.height - 1.0);
    const int left = int(x);
    const int top = int(y);
    const int right = std::min(left + 1, bitmap.width - 1);
    const int bottom = std::min(top + 1, bitmap.height - 1);
    const int across = int((x - left) * 256);
    const int down = int((y - top) * 256);
    const auto channel = [&](std::uint8_t Colour::*member) {
        const auto row = [&](int at) {
            return bitmap.at(left, at).*member * (256 - across) + bitmap.at(right, at).*member * across;
        };
        return std::uint8_t((row(top) * (256 - down) + row(bottom) * down) >> 16);
    };
    return {channel(&Colour::r), channel(&Colour::g), channel(&Colour::b), channel(&Colour::a)};
}

void blend(Colour& target, Colour source, const Quad& quad) {
    const int alpha = source.a * quad.tint.a / 255;
    // Add keeps the whole target, so the sum can pass 255 and needs the cap below. Otherwise an
    // alpha of 128 keeps 127 parts of the target.
    const int kept = quad.blend == Blend::Add ? 255 : 255 - alpha;
    for (const auto member : {&Colour::r, &Colour::g, &Colour::b}) {
        const int tinted = source.*member * quad.tint.*member / 255;
        target.*member = std::uint8_t(std::min(255, (tinted * alpha + target.*member * kept) / 255));
    }
}

void drawQuad(Bitmap& canvas, const Quad& quad) {
    const Point origin = quad.corners[0];
    const Point across = quad.corners[1] - origin;
    const Point down = quad.corners[3] - origin;
    // Corners 0, 1 and 3 fix the mapping, so the quad is taken as a parallelogram. One squashed to
    // a line has no inverse and is skipped.
    const auto toUnit = Matrix{across.x, across.y, down.x, down.y, origin.x, origin.y}.inverted();
    if (!toUnit) return;

    const Bitmap& pixels = pixelsOf(*quad.sheet);
    const Rect box = boundingBox(quad.corners);
    // Keeps the loops on the canvas. The box is only a first guess, widened by one for partly
    // covered edges; the unit square decides.
    const auto within = [](double value, int limit) { return int(std::clamp(value, 0.0, double(limit))); };
    for (int y = within(box.y, canvas.height); y < within(box.bottom() + 1, canvas.height); ++y)
        for (int x = within(box.x, canvas.width); x < within(box.right() + 1, canvas.width); ++x) {
            const Point unit = toUnit->apply(Point{x + 0.5, y + 0.5});
            if (Rect{0, 0, 1, 1}.contains(unit))
                blend(canvas.at(x, y), sample(pixels, quad.region.at({unit.x, unit.y})), quad);
        }
}

} // namespace

Bitmap rasterise(const DrawList& list, Size size) {
    list.prepareSheets();
    Bitmap canvas(int(size.width), int(size.height), Colour::fromRgb(0));
    for (const Quad& quad : list.quads())
        drawQuad(canvas, quad);
    return canvas;
}

} // namespace quimbo
