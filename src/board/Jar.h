#pragma once

#include "board/CellSize.h"
#include "engine/Image.h"
#include "engine/Sprite.h"

namespace quimbo {

/// The picture of the jar under a cell.
class Jar : public Sprite {
public:
    Jar(Cell cell, int hitPoints, CellSize size);

    void show(int hitPoints);

    /// Flies off towards the goal frame and is gone.
    void tossAway();
    void scaleUp();
    void clear() { dispose(); }

private:
    CellSize size_;
    Image& pic;
};

} // namespace quimbo
