#pragma once

#include "engine/PerRun.h"
#include "engine/Sprite.h"

namespace quimbo {

/// A developer's panel on the main menu: copies the save, hands out aids and lives, tries the social calls.
class PlayerStateDebug : public Sprite {
public:
    /// While this is on, a tap on the menu's logo opens the panel. The game never switches it on.
    static inline RunValue<bool> debugMode;

    PlayerStateDebug() { setupDisplay(); }

    void destroy() { dispose(); }

private:
    void setupDisplay();
};

} // namespace quimbo
