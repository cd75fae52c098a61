#include "widgets/ButtonRow.h"

#include "engine/AssetManager.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <limits>

namespace quimbo {
namespace {

/// Its width on a row of height 1.
double widthOnUnitRow(const RowButton& button) {
    const Texture picture = assets().getTexture(button.picture);
    return picture.height() > 0 ? button.ownHeight * picture.width() / picture.height() : 0;
}

/// The highest row on which the two keep apart. One at `across` has its left edge at
/// across * (width - its own width), so their gap shrinks as the row grows.
double highestApart(const RowButton& left, const RowButton& right, double width) {
    const double taken = right.across * widthOnUnitRow(right) + (1 - left.across) * widthOnUnitRow(left);
    return taken > 0 ? (right.across - left.across) * width / taken : std::numeric_limits<double>::infinity();
}

} // namespace

double rowHeight(double preferred, double width, std::span<const RowButton> row) {
    double height = preferred;
    for (std::size_t right = 1; right < row.size(); ++right)
        height = std::min(height, highestApart(row[right - 1], row[right], width));
    return height;
}

} // namespace quimbo
