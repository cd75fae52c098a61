#pragma once

#include "engine/Sprite.h"

namespace quimbo {

/// Asks whether the player really wants to leave the game, and ends it on a yes.
class QuitDialog : public Sprite {
public:
    QuitDialog();
};

} // namespace quimbo
