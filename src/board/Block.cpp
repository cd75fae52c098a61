/*
 * Builds and swaps the layers of a block, reading what to show from the grid cell that it names.
 * That cell must therefore hold its piece before the block is constructed or its picture reloaded.
 */
#include "board/Block.h"

#include "board/PieceTextures.h"
#include "board/Pulse.h"
#include "board/TimeBonus.h"
#include "engine/Trace.h"

#include <utility>

namespace quimbo {

Block::Block(const Grid& grid, Cell at, CellSize size) : idX(at.x), idY(at.y), grid_(grid), size_(size) {
    const Point corner = size.cornerOf(at);
    moveTo(corner.x, corner.y);
    loadPicture();
    if (piece().clock) addClock(*piece().clock);
    if (piece().chain > 0) addChain();
    addListener();
}

void Block::loadPicture() {
    // One pixel larger than the cell: a cell 90 wide gets a picture 91 wide.
    setPicture(pieceTexture(grid_, cell()), 1);
}

void Block::showBigJarQuarter(const std::string& texture) {
    setPicture(texture, 0);
}

void Block::setPicture(const std::string& texture, double overlap) {
    hidePic();
    // The old picture is gone by now, so an empty name leaves the block without one.
    if (texture.empty()) return trace("No picture at load picture");
    const auto image = std::make_shared<Image>(texture);
    image->setSize(size_.bWidth + overlap, size_.bHeight + overlap);
    // Index 0 puts a new picture beneath the badge, worm and frame already there.
    addChildAt(image, 0);
    pic = image.get();
}

void Block::hidePic() {
    if (pic) std::exchange(pic, nullptr)->dispose();
}

void Block::addClock(int seconds) {
    add<TimeBonus>(seconds, size_);
    // The new badge lands on top, so worm and frame are added again, in this order, to rise above
    // it.
    if (chain) addChild(*chain);
    if (frame) addChild(*frame);
}

void Block::addChain() {
    chain = &add<Chain>(piece().chain, size_);
}

void Block::addFrame() {
    if (frame) return;
    frame = &add<Image>("tiles_frame_on_tap");
    frame->setSize(size_.bWidth, size_.bHeight);
}

void Block::removeFrame() {
    if (frame) std::exchange(frame, nullptr)->dispose();
}

void Block::scaleUp() {
    pulse(*this);
}

} // namespace quimbo
