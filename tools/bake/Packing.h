#pragma once

#include "bake/Image.h"

namespace quimbo::bake {

constexpr int MAX_PAGE_SIDE = 2048;
/// On each side of each picture of an atlas.
constexpr int PADDING = 2;

/// Where a picture's own top left pixel lies on its page.
struct Placement {
    std::size_t picture = 0; ///< index into the sizes that were packed
    int x = 0;
    int y = 0;
};

struct Page {
    Size size;
    std::vector<Placement> placements;
};

bool fitsOnPage(Size size);

/// Lays pictures out on as many pages as they need, each cropped to what it uses.
std::vector<Page> packPages(const std::vector<Size>& sizes);

/// Copies a picture onto its page and repeats its edge pixels across the padding, so that tiled and
/// stretched pictures show no seam.
void pasteExtruded(Image& page, const Image& picture, Placement place);

} // namespace quimbo::bake
