/*
 * Hands a sound to the platform's speaker and times its end with a delayed call, and that pending
 * call is what tells whether the channel is playing.
 */
#include "engine/SoundChannel.h"

#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

namespace quimbo {

void SoundChannel::playEffect(const Sound& sound, int repeats, double volume) {
    static int lastId = 0;
    effectId_ = ++lastId;
    platform().speaker.playEffect(effectId_, sound.file, repeats, volume);
    // The repeats come on top of the first playing: a 2 second sound with 3 repeats ends after 8.
    begin(sound, sound.seconds * (repeats + 1));
}

void SoundChannel::playMusic(const Sound& sound, double volume) {
    effectId_ = 0;
    platform().speaker.loopMusic(sound.file, volume);
    begin(sound, sound.seconds);
}

void SoundChannel::begin(const Sound& sound, double seconds) {
    platform().journal.sound(sound.name);
    end_ = delayedCall(owner_, seconds, [this] { onComplete.dispatch(); });
}

void SoundChannel::stop() {
    if (!playing()) return;
    end_.cancel();
    if (effectId_ == 0)
        platform().speaker.stopMusic();
    else
        platform().speaker.stopEffect(effectId_);
}

} // namespace quimbo
