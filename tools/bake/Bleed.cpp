#include "bake/Bleed.h"

#include <algorithm>

namespace quimbo::bake {
namespace {

/// Filtering looks no further, and what stays blank beyond compresses to nothing.
constexpr int REACH = 4;

struct Tint {
    int x, y;
    Pixel colour;
};

/// The mean colour of the neighbours that have one; its alpha is 0 when there is none.
Pixel colourAround(const Image& image, int x, int y) {
    int red = 0, green = 0, blue = 0, weight = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height() - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width() - 1); ++column) {
            const Pixel pixel = image.at(column, row);
            red += pixel.red * pixel.alpha;
            green += pixel.green * pixel.alpha;
            blue += pixel.blue * pixel.alpha;
            weight += pixel.alpha;
        }
    }
    if (weight == 0) return {};
    return {std::uint8_t(red / weight), std::uint8_t(green / weight), std::uint8_t(blue / weight), 1};
}

} // namespace

void bleedColour(Image& image) {
    // Tinted pixels count as faintly visible until the end, so that each ring feeds the next.
    std::vector<Tint> tints;
    for (int ring = 0; ring < REACH; ++ring) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.at(x, y).alpha != 0) continue;
                const Pixel colour = colourAround(image, x, y);
                if (colour.alpha != 0) tints.push_back({x, y, colour});
            }
        }
        for (const Tint& tint : tints)
            image.at(tint.x, tint.y) = tint.colour;
    }
    for (const Tint& tint : tints)
        image.at(tint.x, tint.y).alpha = 0;
}

} // namespace quimbo::bake
