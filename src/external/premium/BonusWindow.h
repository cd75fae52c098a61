#pragma once

#include "engine/Sprite.h"

namespace quimbo {

/// Tells the player that their stars have earned a reward, and offers to share the news.
class BonusWindow : public Sprite {
public:
    BonusWindow(std::string text, int starTotal);
};

} // namespace quimbo
