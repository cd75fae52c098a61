#pragma once

#include "board/CellSize.h"
#include "board/PieceTextures.h"
#include "engine/Image.h"

namespace quimbo {

/// The badge in a clock piece's top-right quarter.
class TimeBonus : public Image {
public:
    TimeBonus(int seconds, CellSize size) : Image(clockTexture(seconds)) {
        setSize(size.bWidth / 2, size.bHeight / 2).moveTo(size.bWidth / 2, 0);
    }
};

} // namespace quimbo
