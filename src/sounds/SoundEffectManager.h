#pragma once

#include "core/Constants.h"
#include "engine/SoundChannel.h"
#include "sounds/SoundBank.h"
#include "sounds/SoundEnum.h"

namespace quimbo {

/// Plays short effects, a few at a time.
class SoundEffectManager {
public:
    /// An effect is refused while more than this many play.
    static constexpr std::size_t MAX_SOUND_CHANNELS = 5;

    static constexpr std::array ALL_SOUNDS{
        SoundEnum::BAD_INFO,       SoundEnum::BOMB,      SoundEnum::BONUS,
        SoundEnum::CLICK,          SoundEnum::END,       SoundEnum::END_OF_THE_LEVEL,
        SoundEnum::FALL,           SoundEnum::HONEYCOMB, SoundEnum::LIGHTNING,
        SoundEnum::LOSS,           SoundEnum::MUSHROOM,  SoundEnum::NO_SWAP,
        SoundEnum::REMOVING_FRUIT, SoundEnum::SHUFFLE,   SoundEnum::STAR,
        SoundEnum::SWAP,           SoundEnum::WASP,      SoundEnum::WASPS,
        SoundEnum::POINT_PER_MOVE, SoundEnum::JAR};

    static SoundEffectManager& instance();

    /// Takes the switch from the player save.
    void init();

    /// Plays it once and `times` more. A silent channel when effects are off, the name is unknown or too
    /// many are playing.
    std::shared_ptr<SoundChannel> playEffect(std::string_view name, int times = 0,
                                             double volume = Constants::defaultSoundVolume);

    void clearSoundChannel(SoundChannel& channel);

    /// Flips the switch and writes the player save. Effects that are playing play on.
    void toggleSfx();

    bool sfxActive() const { return _sfxActive; }

private:
    Owner owner_;
    SoundBank sounds_;
    std::vector<std::shared_ptr<SoundChannel>> live_;
    bool _sfxActive = false;
};

/// `playEffect(SoundEnum::CLICK)`, for short.
inline void playEffect(std::string_view name) {
    SoundEffectManager::instance().playEffect(name);
}

} // namespace quimbo
