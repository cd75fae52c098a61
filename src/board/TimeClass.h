#pragma once

#include "board/LevelTimer.h"
#include "engine/Ref.h"

namespace quimbo {

/// The level clock: counts the seconds of play, and a time level's limit down to -1. It shows nothing.
class TimeClass : public Sprite {
public:
    static inline Ref<TimeClass> time;

    /// Starts a new clock, which ends with that screen.
    static void start(Sprite& screen) { time = &screen.add<TimeClass>(); }

    int getTime() const { return currentTime; }
    void stopTime() { timer_.stop(); }

    /// Begins a whole new second.
    void timeStart() { timer_.start(); }
    void followRestore() { timer_.followRestore(); }
    void clear() { dispose(); }

private:
    void tick();

    LevelTimer timer_{*this, 1, Timer::forever, [this] { tick(); }};
    int currentTime = 0;
};

} // namespace quimbo
