#pragma once

#include "core/Routes.h"
#include "engine/PerRun.h"
#include "engine/Sprite.h"

namespace quimbo {

class LiveRecharger;

/// The game root: the parent of every screen and window, and the home of the run's flags.
class Game : public Sprite {
public:
    static inline Game* game = nullptr;
    static inline RunValue<LiveRecharger*> liveRecharger; ///< A child of the root for the whole run.

    static inline RunValue<bool> isVertical;
    static inline RunValue<bool> showTutorial; ///< A new player is to see the help pages first.
    static inline RunValue<bool> levelActive;
    static inline RunValue<bool> musicStarted;
    static inline RunValue<bool> started{true};   ///< No map has looked at the stored countdown yet.
    static inline RunValue<bool> isBeingRestored; ///< The GPU context was lost and textures are not back.

    Game() { game = this; }
    ~Game() override { game = nullptr; }

    static Routes& routes() { return perRun<Routes>(); }
    static void showMenu(bool showAdvertise = false) { routes().showMenu(showAdvertise); }

    /// The hit test of every button. A point on an edge misses.
    static bool ifIn(int x, int y, int width, int height, int xButton, int yButton);

    /// `ifIn` with a stage point and the object's place on the stage, all cut to whole numbers.
    static bool ifIn(Point point, const DisplayObject& button);
};

} // namespace quimbo
