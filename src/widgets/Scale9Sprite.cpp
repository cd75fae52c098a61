/*
 * Draws a picture at any size from its minimum up while its corners keep theirs. Each axis has
 * four cuts, once in the texture and once in the sprite, and `drawContent` maps the nine slices
 * between them from one to the other. The setters change only `size_`, from which the target cuts
 * are worked out at each drawing.
 */
#include "widgets/Scale9Sprite.h"

#include "engine/DrawList.h"

namespace quimbo {
namespace {

using Cuts = std::array<double, 4>;

Rect slice(const Cuts& columns, const Cuts& rows, std::size_t column, std::size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

Scale9Sprite::Scale9Sprite(Texture texture, const Rect& centre)
    : texture_(std::move(texture)), centre_(centre), size_(texture_.region.size()) {
    // A centre that sticks out of the texture leaves no end slice on that side.
    centre_.width = std::min(centre.width, size_.width - centre.x);
    centre_.height = std::min(centre.height, size_.height - centre.y);
}

void Scale9Sprite::setWidth(double value) {
    // The two end slices set the minimum: a texture 100 wide with a centre 40 wide gives at least
    // 60.
    size_.width = std::max(texture_.width() - centre_.width, value);
}

void Scale9Sprite::setHeight(double value) {
    size_.height = std::max(texture_.height() - centre_.height, value);
}

void Scale9Sprite::drawContent(DrawList& list, const Matrix& toStage, double stageAlpha) {
    const Cuts sourceColumns{0, centre_.x, centre_.right(), texture_.width()};
    const Cuts sourceRows{0, centre_.y, centre_.bottom(), texture_.height()};
    // The end slices keep their source size and the middle takes the rest: a texture 100 wide, cut
    // at 30 and 70, has its cuts at 0, 30, 170 and 200 when the width is 200.
    const Cuts columns{0, centre_.x, size_.width - (texture_.width() - centre_.right()), size_.width};
    const Cuts rows{0, centre_.y, size_.height - (texture_.height() - centre_.bottom()), size_.height};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            list.add(texture_.cut(slice(sourceColumns, sourceRows, column, row)),
                     slice(columns, rows, column, row), toStage, stageAlpha);
}

} // namespace quimbo
