#pragma once

#include "engine/SoundChannel.h"
#include "sounds/SoundBank.h"
#include "sounds/SoundEnum.h"

namespace quimbo {

/// Plays the one music track, and again whenever it ends.
class MusicManager {
public:
    static constexpr std::array ALL_MUSIC{SoundEnum::MENU_MUSIC, SoundEnum::GAME_MUSIC};

    static MusicManager& instance();

    /// Takes the switch from the player save.
    void init();

    /// A silent channel when music is off or the name is unknown.
    std::shared_ptr<SoundChannel> playMusic(std::string_view name);

    void turnOnMusic() { playMusic(SoundEnum::MENU_MUSIC); }
    void turnOffMusic();

    /// Flips the switch, also in the player save, which is written only when `save` is set.
    void toggleMusic(bool save = true);

    bool musicActive() const { return _musicActive; }

private:
    Owner owner_;
    SoundBank sounds_;
    std::shared_ptr<SoundChannel> channel_;
    bool _musicActive = false;
};

} // namespace quimbo
