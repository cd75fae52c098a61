#pragma once

#include "engine/Signal.h"
#include "engine/Sound.h"

namespace quimbo {

/// One playing of a sound. It ends by game time, not by the sound card, so the game behaves the same
/// with and without one.
class SoundChannel {
public:
    /// A channel on which nothing plays.
    SoundChannel() = default;

    void playEffect(const Sound& sound, int repeats, double volume);

    /// Music runs on seamlessly when the same track is started again as it ends.
    void playMusic(const Sound& sound, double volume);

    void stop();
    bool playing() const { return end_.active(); }

    /// The sound has played to its end.
    Signal<> onComplete;

private:
    void begin(const Sound& sound, double seconds);

    Owner owner_;
    Handle end_;
    int effectId_ = 0; ///< 0 for music.
};

} // namespace quimbo
