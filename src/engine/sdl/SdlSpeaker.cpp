/*
 * Plays effects and looping music through SDL_mixer, with a limiter run over the finished mix.
 * Effects are loaded once per file and kept, while one piece of music is held at a time. Each
 * mixer channel remembers the id last played on it, which is how an effect is found again to be
 * stopped. If the audio device can't be opened, callers get the plain Speaker instead.
 */
#include "engine/sdl/SdlSpeaker.h"

#include "engine/Files.h"
#include "engine/Limiter.h"
#include "engine/sdl/SdlPointer.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>
#include <span>

namespace quimbo {
namespace {

constexpr int channels = 8;
constexpr Limiter::Settings limiting{};

int mixerVolume(double volume) {
    // Cuts off the fraction: with SDL_mixer's maximum of 128, a volume of 0.3 gives 38.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

// SDL_mixer calls this on the audio thread. The bytes are floats only because the device is opened
// with AUDIO_F32SYS.
void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process(
        std::span(reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float)));
}

class SdlSpeaker : public Speaker {
public:
    SdlSpeaker() {
        Mix_AllocateChannels(channels);
        Mix_SetPostMix(limit, &limiter_);
    }

    ~SdlSpeaker() override {
        Mix_HaltChannel(-1);
        // The callback goes before limiter_ does, and music and effects are freed while the mixer
        // is still open. Left to the members' own destructors, that would come after
        // Mix_CloseAudio.
        Mix_SetPostMix(nullptr, nullptr);
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
    }

    void playEffect(int id, const std::filesystem::path& file, int repeats, double volume) override {
        auto& effect = effects_[file];
        // A failed load leaves null in the map, so the next call tries the file again.
        if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
        // With all channels busy the effect is dropped, not queued.
        const int channel = Mix_GroupAvailable(-1);
        if (!effect || channel < 0) return;
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, effect.get(), repeats);
        ids_.at(std::size_t(channel)) = id;
    }

    void stopEffect(int id) override {
        // An id outlives its sound until the channel is used again. Halting a channel that has
        // finished does no harm.
        for (int channel = 0; channel < channels; ++channel)
            if (ids_.at(std::size_t(channel)) == id) Mix_HaltChannel(channel);
    }

    void loopMusic(const std::filesystem::path& file, double volume) override {
        Mix_VolumeMusic(mixerVolume(volume));
        // The same music plays on without a restart, and only its volume changes.
        if (music_ && file == musicFile_) return;
        music_.reset(Mix_LoadMUS(file.c_str()));
        musicFile_ = file;
        if (music_) Mix_PlayMusic(music_.get(), -1);
    }

    // Freeing music also halts it. musicFile_ stays, but with music_ null the same file is loaded
    // afresh next time.
    void stopMusic() override { music_.reset(); }

private:
    std::map<std::filesystem::path, SdlPointer<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::array<int, channels> ids_{};
    SdlPointer<Mix_Music, Mix_FreeMusic> music_;
    std::filesystem::path musicFile_;
    Limiter limiter_{limiting};
};

/// On a machine without a sound card the sound libraries fill standard error with their search for one.
bool openAudioQuietly() {
    const FileDescriptor nowhere("/dev/null", O_WRONLY);
    // Keeps the real standard error open under another number, so that it can be put back.
    const int standardError = ::dup(STDERR_FILENO);
    ::dup2(nowhere.number(), STDERR_FILENO);
    // The mixer adds up in floating point, where a crowd of sounds doesn't clip, and the limiter brings the
    // sum under full scale. SDL converts it to whatever the card takes.
    const bool opened = Mix_OpenAudioDevice(limiting.framesPerSecond, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0;
    ::dup2(standardError, STDERR_FILENO);
    ::close(standardError);
    return opened;
}

} // namespace

std::unique_ptr<Speaker> openSpeaker() {
    if (!openAudioQuietly()) return std::make_unique<Speaker>();
    return std::make_unique<SdlSpeaker>();
}

} // namespace quimbo
