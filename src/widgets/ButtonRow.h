#pragma once

// Buttons that stand side by side across a window, each at a share of the room that it leaves free.

#include <span>
#include <string_view>

namespace quimbo {

/// One of them.
struct RowButton {
    std::string_view picture;
    double across;        ///< 0 at the row's left edge, 1 at its right, 0.5 in its middle.
    double ownHeight = 1; ///< Its height, in shares of the row's.
};

/// The height, up to `preferred`, at which the buttons keep apart on a row that wide. They are listed from
/// left to right, and their pictures keep their proportions. A narrow stage gets smaller buttons rather
/// than ones that lie over each other, where a tap on one's rim would go to the other.
double rowHeight(double preferred, double width, std::span<const RowButton> row);

} // namespace quimbo
