#pragma once

#include "board/CellSize.h"
#include "board/PieceTextures.h"
#include "engine/Image.h"

namespace quimbo {

/// The badge in a clock piece's top-right quarter.
class TimeBonus : public Image {
public:
    TimeBonus(int seconds, CellSize size) : Image(clockTexture(seconds)), _time(seconds) {
        setSize(size.bWidth / 2, size.bHeight / 2).moveTo(size.bWidth / 2, 0);
    }

    int time() const { return _time; }
    void clear() { dispose(); }

private:
    int _time;
};

} // namespace quimbo
