#pragma once

#include "engine/Sprite.h"

namespace quimbo {

/// Tells the player that the board will be shuffled. A release anywhere on its window accepts.
class NoMovesNotice : public Sprite {
public:
    explicit NoMovesNotice(const std::function<void()>& accept);
};

} // namespace quimbo
