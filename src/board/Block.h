#pragma once

#include "board/CellSize.h"
#include "board/Chain.h"
#include "engine/Sprite.h"
#include "rules/Grid.h"

namespace quimbo {

/// A piece as the player sees it: from the bottom up its picture, clock badge, worm and selection frame.
/// What the piece is stands in the grid, in the cell that the block names.
class Block : public Sprite {
public:
    Block(const Grid& grid, Cell at, CellSize size);

    int idX;
    int idY;
    bool fell = false;      ///< It has a new cell, and its picture has yet to follow.
    Chain* chain = nullptr; ///< Null again from the moment that the worm lets go.

    Cell cell() const { return {idX, idY}; }
    const Piece& piece() const { return grid_[cell()]; }

    /// Shows the piece as it is now.
    void loadPicture();
    void hidePic();
    void showBigJarQuarter(const std::string& texture);

    void addClock(int seconds);
    void addChain();
    void addFrame();
    void removeFrame();

    /// Whether a touch that begins in its cell counts. Fixtures never listen.
    bool listens() const { return listens_; }
    void addListener() { listens_ = !piece().isFixture(); }
    void removeListener() { listens_ = false; }

    /// The hint's pulse.
    void scaleUp();
    void clear() { dispose(); }

private:
    void setPicture(const std::string& texture, double overlap);

    const Grid& grid_;
    CellSize size_;
    Image* pic = nullptr;
    Image* frame = nullptr;
    bool listens_ = false;
};

} // namespace quimbo
