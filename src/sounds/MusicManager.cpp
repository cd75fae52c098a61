/*
 * Keeps one music channel at a time and starts the menu music when a track ends, whichever track
 * it was. Until init has run, the switch is off and no name is registered, so playMusic gives
 * silent channels.
 */
#include "sounds/MusicManager.h"

#include "content/Content.h"
#include "core/Constants.h"
#include "engine/PerRun.h"

namespace quimbo {

MusicManager& MusicManager::instance() {
    return perRun<MusicManager>();
}

void MusicManager::init() {
    _musicActive = Content::playerData().musicOn.on;
    sounds_.registerAll(ALL_MUSIC);
}

std::shared_ptr<SoundChannel> MusicManager::playMusic(std::string_view name) {
    auto channel = std::make_shared<SoundChannel>();
    const Sound* sound = _musicActive ? sounds_.find(name) : nullptr;
    if (!sound) return channel;
    // Comes after the lookup, so that an unknown or unusable track leaves the current one playing.
    turnOffMusic();
    channel->playMusic(*sound, Constants::defaultMusicVolume);
    channel->onComplete.add(owner_, [this] { turnOnMusic(); });
    return channel_ = channel;
}

void MusicManager::turnOffMusic() {
    if (channel_) channel_->stop();
    channel_.reset();
}

void MusicManager::toggleMusic(bool save) {
    _musicActive = !_musicActive;
    // Needs the flag already flipped, because playMusic reads it.
    _musicActive ? turnOnMusic() : turnOffMusic();
    Content::playerData().musicOn = LooseFlag::truth(_musicActive);
    if (save) Content::savePlayerData();
}

} // namespace quimbo
