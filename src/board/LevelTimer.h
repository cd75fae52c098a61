#pragma once

#include "core/Game.h"
#include "engine/Timer.h"

namespace quimbo {

/// A timer that runs while the level wants it to and no textures are being restored. The two reasons to
/// stand still are kept apart, so that the end of a restore never unpauses a level.
class LevelTimer {
public:
    LevelTimer(Owner& owner, double periodSeconds, int repeatCount, std::function<void()> onTick,
               std::function<void()> onComplete = {})
        : timer_(owner, periodSeconds, repeatCount, std::move(onTick), std::move(onComplete)) {
        start();
    }

    void start() { want(true); }
    void stop() { want(false); }

    /// To be called whenever `Game::isBeingRestored` has changed.
    void followRestore() { wanted_ && !Game::isBeingRestored ? timer_.start() : timer_.stop(); }

    int currentCount() const { return timer_.currentCount(); }

private:
    void want(bool running) {
        wanted_ = running;
        followRestore();
    }

    Timer timer_;
    bool wanted_ = false;
};

} // namespace quimbo
