/*
 * Arranges pictures on atlas pages with stb_rect_pack and copies them there. packPages() widens
 * each size by the padding and fills page after page with what is still waiting; the placements
 * then tell pasteExtruded() where to copy. Rectangles on a page include the padding, placements do
 * not.
 */
#include "bake/Packing.h"

#include "bake/BakeError.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace quimbo::bake {
namespace {

/// Fills one page and takes what it placed out of `waiting`.
Page packPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context context;
    // With as many nodes as the page is wide, stb packs to the exact pixel.
    std::vector<stbrp_node> nodes(MAX_PAGE_SIDE);
    stbrp_init_target(&context, MAX_PAGE_SIDE, MAX_PAGE_SIDE, nodes.data(), int(nodes.size()));
    stbrp_pack_rects(&context, waiting.data(), int(waiting.size()));

    Page page;
    for (const stbrp_rect& rect : waiting) {
        if (!rect.was_packed) continue;
        // The id is the index into the caller's sizes, which holds even after earlier pages took
        // rectangles out of `waiting`.
        page.placements.push_back({std::size_t(rect.id), rect.x + PADDING, rect.y + PADDING});
        page.size.width = std::max(page.size.width, rect.x + rect.w);
        page.size.height = std::max(page.size.height, rect.y + rect.h);
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return page;
}

} // namespace

bool fitsOnPage(Size size) {
    // The longest side that passes is 2044, as 2044 + 2 * 2 = 2048.
    return std::max(size.width, size.height) + 2 * PADDING <= MAX_PAGE_SIDE;
}

std::vector<Page> packPages(const std::vector<Size>& sizes) {
    std::vector<stbrp_rect> waiting;
    for (const Size size : sizes) {
        if (!fitsOnPage(size)) throw BakeError("{}x{} is too large for an atlas", size.width, size.height);
        waiting.push_back(
            {.id = int(waiting.size()), .w = size.width + 2 * PADDING, .h = size.height + 2 * PADDING});
    }
    std::vector<Page> pages;
    // This ends because each size passed fitsOnPage(), so an empty page takes at least one.
    while (!waiting.empty())
        pages.push_back(packPage(waiting));
    return pages;
}

void pasteExtruded(Image& page, const Image& picture, Placement place) {
    for (int y = -PADDING; y < picture.height() + PADDING; ++y) {
        for (int x = -PADDING; x < picture.width() + PADDING; ++x) {
            // Clamping picks the nearest edge pixel: in a picture 10 wide, x = -2 reads column 0
            // and x = 11 reads column 9. The picture must not be empty and must have the size that
            // was packed.
            page.at(place.x + x, place.y + y) =
                picture.at(std::clamp(x, 0, picture.width() - 1), std::clamp(y, 0, picture.height() - 1));
        }
    }
}

} // namespace quimbo::bake
