/*
 * Plays effects on channels of their own, which live_ holds until they end or are cleared. init
 * has to run first, or effects are off and their names unknown.
 */
#include "sounds/SoundEffectManager.h"

#include "content/Content.h"
#include "engine/PerRun.h"

namespace quimbo {

SoundEffectManager& SoundEffectManager::instance() {
    return perRun<SoundEffectManager>();
}

void SoundEffectManager::init() {
    _sfxActive = Content::playerData().soundOn.on;
    sounds_.registerAll(ALL_SOUNDS);
}

std::shared_ptr<SoundChannel> SoundEffectManager::playEffect(std::string_view name, int times,
                                                             double volume) {
    auto channel = std::make_shared<SoundChannel>();
    // With 5 live channels a sixth still starts; with 6 the next is refused.
    const Sound* sound = _sfxActive && live_.size() <= MAX_SOUND_CHANNELS ? sounds_.find(name) : nullptr;
    if (!sound) return channel;
    channel->playEffect(*sound, times, volume);
    // Holds the channel by reference: a shared pointer in its own handler would keep it alive for
    // good.
    channel->onComplete.add(owner_, [this, &ended = *channel] { clearSoundChannel(ended); });
    return live_.emplace_back(channel);
}

void SoundEffectManager::clearSoundChannel(SoundChannel& channel) {
    channel.onComplete.remove(owner_);
    channel.stop();
    // Erasing drops live_'s share and may destroy the channel, so it comes last. A channel that
    // isn't listed, such as a silent one, is passed over.
    const auto found = std::ranges::find(live_, &channel, [](const auto& live) { return live.get(); });
    if (found != live_.end()) live_.erase(found);
}

void SoundEffectManager::toggleSfx() {
    _sfxActive = !_sfxActive;
    Content::playerData().soundOn = LooseFlag::number(_sfxActive);
    Content::savePlayerData();
}

} // namespace quimbo
