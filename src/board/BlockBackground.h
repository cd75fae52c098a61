#pragma once

#include "board/CellSize.h"
#include "engine/Image.h"

namespace quimbo {

/// The tile under a cell. It overlaps its neighbours by a pixel, so that no seam shows.
class BlockBackground : public Image {
public:
    BlockBackground(Cell cell, CellSize size) : Image("background") {
        setSize(size.bWidth + 1, size.bHeight + 1).place(anchor::topLeft, size.cornerOf(cell));
    }

    void clear() { dispose(); }
};

} // namespace quimbo
