#pragma once

#include "engine/Sprite.h"

namespace quimbo {

class BorderFont;

/// One of the star bar's pictures with the number of them that the player owns.
class StarsBarIcon : public Sprite {
public:
    StarsBarIcon(std::string_view texture, int count);

    void updateCount(int count);
    int count() const { return count_; }

private:
    void placeCount();

    int count_;
    Rect picture_;
    BorderFont& countText_;
};

} // namespace quimbo
