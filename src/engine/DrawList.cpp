/*
 * Collects a frame's quads in painting order, with corners already in stage coordinates. Batching,
 * comparing with an earlier frame and preparing sheets all work on that one list. The spans from
 * batches point into it, so a later add can invalidate them.
 */
#include "engine/DrawList.h"

#include "engine/Sheet.h"

#include <cmath>

namespace quimbo {

void DrawList::add(const Texture& texture, const Rect& area, const Matrix& toStage, double alpha,
                   std::uint32_t tintRgb, Blend blend) {
    if (!texture || area.width <= 0 || area.height <= 0) return;
    const auto corners = toStage.corners(area);
    if (!shows(boundingBox(corners))) return;
    Colour tint = Colour::fromRgb(tintRgb);
    tint.a = static_cast<std::uint8_t>(std::lround(255 * std::clamp(alpha, 0.0, 1.0)));
    quads_.push_back({texture.sheet.get(), texture.sheet->id(), texture.region, corners, tint, blend});
}

std::vector<std::span<const Quad>> DrawList::batches() const {
    std::vector<std::span<const Quad>> runs;
    for (auto first = quads_.begin(); first != quads_.end();) {
        // Only neighbours are joined, since regrouping would change what covers what: sheets A, A,
        // B, A make three runs.
        const auto last = std::find_if(first, quads_.end(), [&](const Quad& quad) {
            return quad.sheet != first->sheet || quad.blend != first->blend;
        });
        runs.emplace_back(first, last);
        first = last;
    }
    return runs;
}

std::optional<Rect> DrawList::changedSince(std::span<const Quad> earlier) const {
    std::span<const Quad> later = quads_;
    // Matching from the top as well keeps one added or removed picture from shifting all above it.
    while (!earlier.empty() && !later.empty() && earlier.back() == later.back()) {
        earlier = earlier.first(earlier.size() - 1);
        later = later.first(later.size() - 1);
    }
    std::optional<Rect> changed;
    const auto include = [&](std::span<const Quad> quads, std::size_t index) {
        if (index >= quads.size()) return;
        const Rect box = boundingBox(quads[index].corners);
        changed = changed ? changed->united(box) : box;
    };
    // What the trimming left is compared by position. From A, B, C to A, X, B, C only A against A,
    // X remains, and just the box of X counts.
    for (std::size_t index = 0; index < std::max(earlier.size(), later.size()); ++index) {
        if (index < std::min(earlier.size(), later.size()) && earlier[index] == later[index]) continue;
        include(earlier, index);
        include(later, index);
    }
    return changed;
}

bool DrawList::prepareSheets() const {
    bool ready = true;
    for (const auto batch : batches())
        ready = batch.front().sheet->prepare() && ready;
    return ready;
}

} // namespace quimbo
