#pragma once

#include "board/CellSize.h"
#include "engine/Image.h"

namespace quimbo {

/// The worm that is wound round a piece.
class Chain : public Image {
public:
    Chain(int hitPoints, CellSize size) : Image(textureFor(hitPoints)) { setSize(size.bWidth, size.bHeight); }

    void show(int hitPoints) { setTexture(textureFor(hitPoints)); }
    void clear() { dispose(); }

private:
    static std::string_view textureFor(int hitPoints) { return hitPoints > 1 ? "robal1" : "robal2"; }
};

} // namespace quimbo
